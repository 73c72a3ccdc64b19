/*
 * Builds a rounded panel's picture from signed distances. Draw visits every pixel and asks ColorAt
 * for its colour. ColorAt turns the distances into soft coverage and uses Cover to stack shine,
 * lip and outline on the fill, then lays that face over the shadow.
 */
#include "engine/ui/panel_style.h"

namespace {

constexpr Color kShadowColor = Color::Hex(0x06142E, 0.32f);
constexpr float kShineStrength = 0.55f;

/// Negative inside.
float DistanceToRounded(Vec2 point, Vec2 halfSize, float radius) {
  radius = std::max(radius, 0.0f);
  // With a half size of 10 by 10 and radius 4, the point (10, 0) gives corner (4, -6) and 4 + 0 -
  // 4 = 0, on the edge; the centre gives -10.
  const Vec2 corner = glm::abs(point) - halfSize + radius;
  return Length(glm::max(corner, Vec2(0))) + std::min(std::max(corner.x, corner.y), 0.0f) - radius;
}

/// Gives `share` of a pixel to `inner`. Where neither shows, the colour is still one that may bleed into an edge.
Color Cover(Color outer, Color inner, float share) {
  const float alpha = Lerp(outer.a, inner.a, share);
  return alpha > 0 ? Lerp(outer, inner, inner.a * share / alpha).WithAlpha(alpha) : inner.WithAlpha(0);
}

/// `point` is measured from the panel's centre.
Color ColorAt(const PanelStyle& style, Vec2 point, float pixelsPerUnit) {
  const Vec2 half = style.Size() / 2.0f - style.shadow;
  const auto inside = [&](float inset, float raise) {
    // The edge is one pixel wide: full half a pixel inside it, nothing half a pixel outside.
    return Clamp01(0.5f -
                   DistanceToRounded(point - Vec2(0, raise), half - inset, style.radius - inset) * pixelsPerUnit);
  };

  Color face = Lerp(style.fillBottom.value_or(style.fill), style.fill, InverseLerp(-half.y, half.y, point.y));
  if (style.shine > 0) {
    // The shape lowered by `shine` leaves a strip along the top uncovered, and that strip is
    // lightened.
    face = Lerp(face, kWhite.WithAlpha(face.a), kShineStrength * (1 - inside(style.outline, -style.shine)));
  }
  if (style.lip > 0 && point.y < 0) face = Cover(style.lipColor, face, inside(style.outline, style.lip));
  if (style.outline > 0) face = Cover(style.outlineColor, face, inside(style.outline, 0));

  Color around = kTransparent;
  if (style.shadow > 0) {
    // A shadow of 20 drops by 9 and fades over 9 to either side of its edge, so it ends 18 below
    // the rectangle, within its margin.
    const float drop = style.shadow * 0.45f;
    const float distance = DistanceToRounded(point + Vec2(0, drop), half, style.radius);
    around = kShadowColor.WithAlpha(kShadowColor.a * SmoothStep(InverseLerp(drop, -drop, distance)));
  }
  return Cover(around, face, inside(0, 0));
}

}  // namespace

Bitmap PanelStyle::Draw(float pixelsPerUnit) const {
  const Vec2 size = Size();
  const glm::ivec2 pixels = glm::ceil(size * pixelsPerUnit);
  Bitmap bitmap{pixels.x, pixels.y};
  bitmap.pixels.reserve(static_cast<size_t>(pixels.x * pixels.y) * 4);
  // The top row goes first, as y points up.
  for (int y = pixels.y - 1; y >= 0; --y) {
    for (int x = 0; x < pixels.x; ++x) {
      const Color color = ColorAt(*this, ((Vec2(x, y) + 0.5f) / Vec2(pixels) - 0.5f) * size, pixelsPerUnit);
      for (const float channel : {color.r, color.g, color.b, color.a}) bitmap.pixels.push_back(ToByte(channel));
    }
  }
  return bitmap;
}
