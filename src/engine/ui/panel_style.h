#pragma once

#include <optional>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"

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

  /// How much of each side of the picture holds the corners, their shadow included.
  float Border() const { return shadow + std::max(radius, outline + shine) + lip + 2; }
  /// Of the smallest picture that shows it all: the corners, and a middle to stretch.
  Vec2 Size() const { return Vec2(2 * Border()) + Vec2(8, fillBottom ? 64 : 8); }
  Bitmap Draw(float pixelsPerUnit) const;
};
