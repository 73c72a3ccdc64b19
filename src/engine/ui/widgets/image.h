#pragma once

#include "engine/ui/graphic.h"

/// A sprite tinted with `color`; without a sprite, a rectangle of that colour.
class Image : public Graphic {
 public:
  enum class Fill { FromLeft, FromBottom };

  SpriteRef sprite;
  bool keepsAspect = false;  ///< Fits the sprite inside the rectangle, undistorted.
  float fillAmount = 1;      ///< The share that is shown, 0..1.
  Fill fill = Fill::FromLeft;

  void Paint(Painter& painter, const Rect& rect) override;
};
