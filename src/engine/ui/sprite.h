#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"
#include "engine/ui/panel_style.h"

class Sprite;
class Texture;
using SpriteRef = std::shared_ptr<const Sprite>;

/// A picture for the interface. Its pixels are made at the size it has in the window, ahead of time if a `SpriteQueue`
/// gets to it, and otherwise when it is first drawn.
class Sprite : public std::enable_shared_from_this<Sprite> {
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

  /// The pixels at one scale.
  struct Raster {
    float scale = 1;
    std::shared_ptr<const Texture> texture;  ///< Null when the source failed.
    bool isOpaque = false;
  };

  /// Without a size of its own, the source has only one, which is then that of its pixels.
  Sprite(Source makePixels, std::optional<Vec2> ownSize, Slicing slices);

  Vec2 Size() const;
  const Slicing& Slices() const { return slicing; }
  /// Fine enough to be drawn at `scale` window pixels for each unit of the sprite's size.
  const Raster& RasterFor(float scale) const;

 private:
  friend class SpriteQueue;

  float ScaleOfRasterFor(float scale) const;
  const Raster* FindRaster(float rasterScale) const;
  Raster MakeRaster(float rasterScale) const;  ///< On any thread.

  Source source;
  std::optional<Vec2> size;
  Slicing slicing;
  mutable std::vector<Raster> rasters;
};
