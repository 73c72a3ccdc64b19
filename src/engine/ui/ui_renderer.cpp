/*
 * Walks each canvas's tree, parents before children, and turns what its graphics paint into
 * overlay quads. A graphic calls back into `Quad`, `Picture` or `Text`, which rely on the node,
 * the pixel scale and the rehearsal flag set just before. In a rehearsal the same calls emit
 * nothing: they only note sprites for later and get glyph pictures ready. So a rehearsal needs no
 * overlay.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace {

// Half a step of an eight-bit channel, below which a colour rounds to nothing.
constexpr float kInvisibleAlpha = 0.5f / 255;
constexpr float kOverhangAllowance = 64;  ///< Screen pixels that shadows and outlines may reach outside a rectangle.
const Vec2 kScrollingLead{0, 1000};  ///< Screen pixels outside its clip at which something may be about to scroll in.

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }
Rect Grown(const Rect& rect, Vec2 margin) { return {rect.min - margin, rect.max + margin}; }
bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min) && glm::lessThanEqual(inner.max, outer.max));
}

/// The texture coordinates of `part`, where all of `area` shows `uv`.
Rect UvOfPart(const Rect& area, const Rect& uv, const Rect& part) {
  // Areas have +Y up but textures start at the top, so the upper half of `area` gets the upper
  // half of `uv`, from `uv.min.y` to the middle. `area` must not be empty, as its size is the
  // divisor.
  const auto at = [&](float x, float y) {
    return uv.min + uv.Size() * Vec2(x - area.min.x, area.max.y - y) / area.Size();
  };
  return {at(part.min.x, part.max.y), at(part.max.x, part.min.y)};
}

bool IsNearClip(const UiNode& node, Vec2 margin) {
  return !IsEmpty(Intersection(Grown(node.frame.toScreen.Enclosing(node.frame.rect), margin), node.clip));
}

float LargerOf(Vec2 v) { return std::max(v.x, v.y); }

}  // namespace

void UiRenderer::Draw(const std::vector<Handle<Canvas>>& backToFront, Overlay& target) {
  overlay = &target;
  overlay->hidesScene = false;
  for (const Handle<Canvas> canvas : backToFront) {
    const UiNode root = UiNode::Root(*canvas, UiNode::Use::Drawing);
    pixelsPerUnit = root.frame.toScreen.xAxis.x * overlay->PixelScale();
    DrawTree(root);
  }
  // Taken once all canvases are walked, as each of them may add sprites.
  overlay->upcoming = upcomingSprites.Advance();
}

void UiRenderer::Rehearse(const Canvas& canvas, float pixelScale) {
  const UiNode root = UiNode::Root(canvas, UiNode::Use::Rehearsal);
  pixelsPerUnit = root.frame.toScreen.xAxis.x * pixelScale;
  RehearseTree(root);
}

void UiRenderer::RehearseTree(const UiNode& root) {
  // Alpha is not tested here, so a screen that is still faded out gets ready too.
  if (IsNearClip(root, Vec2(kOverhangAllowance))) Paint(root, true);
  for (const Handle<SceneObject> child : root.object->Children()) {
    if (const std::optional<UiNode> inner = root.Enter(*child, UiNode::Use::Rehearsal)) RehearseTree(*inner);
  }
}

void UiRenderer::DrawTree(const UiNode& root) {
  // Children inherit all three and cannot undo them: alpha only falls, a flattened plane stays
  // flat and a clip only shrinks. The whole branch can go.
  if (root.alpha < kInvisibleAlpha || root.frame.toScreen.Determinant() == 0 || IsEmpty(root.clip)) return;

  if (IsNearClip(root, Vec2(kOverhangAllowance))) {
    Paint(root, false);
  } else if (IsNearClip(root, kScrollingLead)) {
    // Only this node is rehearsed. Its children are walked in any case, since they may lie outside
    // its rectangle.
    Paint(root, true);
  }
  for (const Handle<SceneObject> child : root.object->Children()) {
    if (const std::optional<UiNode> inner = root.Enter(*child, UiNode::Use::Drawing)) DrawTree(*inner);
  }
}

void UiRenderer::Paint(const UiNode& painted, bool asRehearsal) {
  // Points to the caller's node, so it holds only while this call runs.
  node = &painted;
  isRehearsing = asRehearsal;
  for (Component* component : painted.object->Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component);
    if (!graphic || !graphic->IsEnabled() || graphic->color.a < kInvisibleAlpha) continue;
    Scene::Guarded(*graphic, "Paint", [&] { graphic->Paint(*this, painted.frame.rect); });
  }
}

void UiRenderer::Quad(const Rect& area, Color color, const SpriteRef& sprite, const Rect& part) {
  if (IsEmpty(area) || color.a < kInvisibleAlpha) return;
  if (!sprite) {
    if (isRehearsing) return;
    SkipWhatIsCovered(area, color);
    return Emit({}, area, {}, color, color);
  }
  const Vec2 shownSize = part.Size() * sprite->Size();
  // The more stretched direction decides. Half the width of a 100 by 100 sprite, shown at 200 by
  // 100, is magnified 4 times across and once up, so 4 is used.
  const float magnification = shownSize.x > 0 && shownSize.y > 0 ? LargerOf(area.Size() / shownSize) : 1;
  const Sprite::Raster* raster = RasterOf(*sprite, magnification);
  if (raster) Emit({raster->texture}, area, {{part.min.x, 1 - part.max.y}, {part.max.x, 1 - part.min.y}}, color, color);
}

void UiRenderer::Picture(const Sprite& sprite, const Rect& area, const Rect& shown, Color color) {
  if (IsEmpty(area)) return;
  const auto [border, overhang] = sprite.Slices();
  // Both borders must fit into the shorter side, not counting what hangs over. With a border of
  // 30, an overhang of 10 and a side of 20, this is 0.5: each border takes 10 inside the area and
  // 5 outside.
  const float shrink =
      border > 0 ? std::min(1.0f, std::min(area.Size().x, area.Size().y) / (2 * (border - overhang))) : 1;
  // The corners of a bordered sprite are not stretched with the area, so only the shrinking counts
  // for them.
  const float magnification = border > 0 ? shrink : LargerOf(area.Size() / sprite.Size());
  const Sprite::Raster* raster = RasterOf(sprite, magnification);
  if (!raster) return;
  if (raster->isOpaque) SkipWhatIsCovered(Intersection(area, shown), color);

  // The lines of a three by three grid, whose outer cells are empty when the sprite has no border.
  const Rect outer = Grown(area, Vec2(overhang * shrink));
  const Vec2 points[] = {outer.min, outer.min + border * shrink, outer.max - border * shrink, outer.max};
  const Vec2 uvs[] = {Vec2(0), border / sprite.Size(), 1.0f - border / sprite.Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
      // The rows count from the bottom, but texture coordinates from the top.
      const Rect uv{{uvs[x].x, 1 - uvs[y + 1].y}, {uvs[x + 1].x, 1 - uvs[y].y}};
      // Cuts the cell and its texture coordinates alike, so a partly shown picture is cropped and
      // not squeezed.
      const Rect part = Intersection(cell, shown);
      if (!IsEmpty(part)) Emit({raster->texture}, part, UvOfPart(cell, uv, part), color, color);
    }
  }
}

// Null in a rehearsal, or while the raster has no texture. Callers then draw nothing, and must not
// mark anything as covered.
const Sprite::Raster* UiRenderer::RasterOf(const Sprite& sprite, float magnification) {
  if (isRehearsing) {
    upcomingSprites.Add(sprite, magnification * pixelsPerUnit);
    return nullptr;
  }
  const Sprite::Raster& raster = sprite.RasterFor(magnification * pixelsPerUnit);
  return raster.texture ? &raster : nullptr;
}

// `RehearseText` and `Coat` use `fonts` directly, so this must have been called before they get a
// layout with letters.
FontLibrary& UiRenderer::Fonts() { return fonts ? *fonts : fonts.emplace(); }

// Whole coats, one after the other, keep a letter's outline from cutting into its neighbour.
void UiRenderer::Text(const TextLayout& layout, const TextStyle& style, Color color) {
  if (isRehearsing) return RehearseText(layout);
  // In ems, so it shrinks with the text. The cap of 0.175 stays inside the field's reach of 0.25,
  // beyond which there are no distances to draw from.
  const float outline = std::min(style.outline / style.size, FontLibrary::kFieldReach * 0.7f);
  const auto coat = [&](Color paint, Vec2 offset) {
    paint.a *= color.a;
    // The shadow grows by the outline too, and so matches the outlined letter. Text shrunk from 48
    // to 24 has its offset halved.
    Coat(layout, {paint, paint, outline, offset * layout.Size() / style.size});
  };
  if (style.shadowOffset != Vec2(0)) coat(style.shadowColor, style.shadowOffset);
  if (outline > 0) coat(style.outlineColor, {});
  // Only this last coat draws emoji, which therefore get no outline or shadow.
  Coat(layout, {.top = color * style.topTint, .bottom = color * style.bottomTint, .drawsEmoji = true});
}

/// A number is likely to change, so any digit stands for all ten.
void UiRenderer::RehearseText(const TextLayout& layout) {
  const float pixelsPerEm = layout.Size() * pixelsPerUnit;
  bool hasDigit = false;
  for (const TextLayout::Letter& letter : layout.Letters()) {
    // The result is dropped, as the call is made only to have the picture ready.
    fonts->PictureOf(*letter.glyph, pixelsPerEm);
    hasDigit = hasDigit || (letter.character >= '0' && letter.character <= '9');
  }
  if (!hasDigit) return;
  for (char32_t digit = '0'; digit <= '9'; ++digit) fonts->PictureOf(fonts->Find(digit), pixelsPerEm);
}

void UiRenderer::Coat(const TextLayout& layout, const TextCoat& coat) {
  const float size = layout.Size();
  const float pixelsPerEm = size * pixelsPerUnit;
  // The field falls from 1 to 0 over twice its reach, half an em. An outline of 0.125 ems thus
  // moves the edge from 0.5 to 0.25.
  const DistanceField field{.edge = 0.5f - coat.growth / (2 * FontLibrary::kFieldReach)};
  // The rim of the picture that this coat leaves blank, less 1.5 pixels for a soft edge. At 50
  // pixels per em and no growth, 0.22 ems come off each side. In tiny text the result would be
  // negative, and zero keeps the quad within its picture.
  const float unusedMargin = std::max(0.0f, FontLibrary::kFieldReach - coat.growth - 1.5f / pixelsPerEm);
  const auto colorAt = [&coat](float y) {
    // Corners below the baseline take the bottom colour, and those above the capitals the top one.
    return coat.bottom + (coat.top - coat.bottom) * Clamp01(y / TextLayout::kCapHeight);
  };

  for (const TextLayout::Letter& letter : layout.Letters()) {
    const FontLibrary::GlyphPicture& picture = fonts->PictureOf(*letter.glyph, pixelsPerEm);
    if (!picture.texture) continue;
    const auto placed = [&](const Rect& ems) {
      return Rect{letter.pen + coat.offset + ems.min * size, letter.pen + coat.offset + ems.max * size};
    };
    if (!letter.glyph->isEmoji) {
      const Rect part = Grown(picture.area, Vec2(-unusedMargin));
      Emit({.texture = picture.texture, .field = field}, placed(part), UvOfPart(picture.area, picture.uv, part),
           colorAt(part.max.y), colorAt(part.min.y));
    } else if (coat.drawsEmoji) {
      // Emoji keep their own colours and take only the alpha.
      const Color untinted = kWhite.WithAlpha(coat.top.a);
      Emit({picture.texture}, placed(picture.area), picture.uv, untinted, untinted);
    }
  }
}

void UiRenderer::SkipWhatIsCovered(const Rect& area, Color color) {
  const Transform2D& toScreen = node->frame.toScreen;
  const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
  // The enclosing rectangle equals the quad only when it is upright; a turned one would leave
  // corners of the screen bare. The inherited alpha counts as well, so a fading screen hides
  // nothing.
  if (color.a * node->alpha < 1 || !isUpright) return;
  if (!Encloses(Intersection(toScreen.Enclosing(area), node->clip), {{}, Screen::Size()})) return;
  // Begins the overlay anew, so this must come before the covering quad is emitted.
  overlay->Begin(overlay->PixelScale());
  overlay->hidesScene = true;
}

void UiRenderer::Emit(OverlayStyle style, const Rect& area, const Rect& uv, Color top, Color bottom) {
  const Transform2D& toScreen = node->frame.toScreen;
  const Rect bounds = toScreen.Enclosing(area);
  if (IsEmpty(Intersection(bounds, node->clip))) return;
  // A clip is set only where it cuts into the screen.
  if (!Encloses(node->clip, {{}, Screen::Size()})) style.clip = node->clip;

  const Color inherited{node->brightness, node->brightness, node->brightness, node->alpha};
  // The corners run from the bottom left by way of the top left. The lower ones take `uv.max.y`,
  // since texture coordinates grow downward.
  overlay->AddQuad(style, {{{toScreen(area.min), {uv.min.x, uv.max.y}, bottom * inherited},
                            {toScreen({area.min.x, area.max.y}), uv.min, top * inherited},
                            {toScreen(area.max), {uv.max.x, uv.min.y}, top * inherited},
                            {toScreen({area.max.x, area.min.y}), uv.max, bottom * inherited}}});
}
