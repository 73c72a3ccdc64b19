#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

/// The look of a generated rounded panel. Lengths are canvas units.
struct PanelStyle {
  float radius = 24;
  Color fill = kWhite;
  std::optional<Color> fillBottom;  ///< Makes the fill a gradient from top to bottom.
  float outline = 0;
  Color outlineColor = kBlack;
  float lip = 0;  ///< A band along the lower edge, inside the outline, which makes the panel look thick.
  Color lipColor = kBlack;
  float shine = 0;   ///< A light band along the upper edge.
  float shadow = 0;  ///< How far a soft shadow reaches outside the rectangle.
};

/// A picture for the interface. Its pixels are made when it is first drawn, at the size it has in the window, so a
/// sprite that is never seen costs nothing.
class Sprite {
 public:
  /// Makes the pixels at `scale` pixels for each unit of the sprite's size.
  using Source = std::function<std::optional<Bitmap>(float scale)>;

  /// How the sprite stretches over a rectangle.
  struct Slicing {
    float border = 0;    ///< This much of each side keeps its size. Zero stretches all of the picture.
    float overhang = 0;  ///< This much of each side lies outside the rectangle.
  };

  /// The asset "<path>.svg" or "<path>.png". Logs an error and gives null when there is neither.
  static SpriteRef Load(std::string_view path, float slicedBorder = 0);
  static bool Exists(std::string_view path);
  /// Keeps its corners at any size; in a rectangle too small for them it becomes a pill.
  static SpriteRef Panel(const PanelStyle& style);
  static SpriteRef Rounded(float radius) { return Panel({.radius = radius}); }  ///< White, to be tinted.
  static SpriteRef Disc();                                                      ///< White, to be tinted.
  static SpriteRef FromBitmap(Bitmap bitmap);

  Sprite(std::function<Vec2()> measureSize, Source makePixels, Slicing slices, bool scalable);

  Vec2 Size() const;
  const Slicing& Slices() const { return slicing; }
  bool IsScalable() const { return isScalable; }  ///< False when the source has only one size.
  std::optional<Bitmap> Rasterize(float scale) const { return source(scale); }

 private:
  std::function<Vec2()> measure;
  Source source;
  Slicing slicing;
  bool isScalable;
  mutable std::optional<Vec2> size;
};
