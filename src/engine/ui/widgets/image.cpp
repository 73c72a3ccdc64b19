/*
 * Draws a sprite, or a plain rectangle without one, cut off at the right or the top when partly
 * filled.
 */
#include "engine/ui/widgets/image.h"

namespace {

Rect FitInside(const Rect& rect, Vec2 shape) {
  // The smaller of the two ratios wins, so a 100 by 50 sprite in a 200 by 200 rectangle becomes
  // 200 by 100.
  const Vec2 half = shape * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

Rect FilledPart(Rect rect, Image::Fill fill, float amount) {
  const Vec2 empty = rect.Size() * (1 - Clamp01(amount));
  if (fill == Image::Fill::FromLeft) rect.max.x -= empty.x;
  if (fill == Image::Fill::FromBottom) rect.max.y -= empty.y;
  return rect;
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect) {
  if (fillAmount <= 0) return;
  if (!sprite) return painter.Quad(FilledPart(rect, fill, fillAmount), color);

  const Rect area = keepsAspect ? FitInside(rect, sprite->Size()) : rect;
  // The share is taken of the area with its overhang, so a full image keeps the overhang whole.
  const float overhang = sprite->Slices().overhang;
  painter.Picture(*sprite, area, FilledPart({area.min - overhang, area.max + overhang}, fill, fillAmount), color);
}
