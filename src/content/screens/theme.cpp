/*
 * Turns sizes and swatches into the text styles and panel sprites that the screens share. Outline
 * and shadow follow from the letter size, so callers choose only a size and a colour.
 */
#include "content/screens/theme.h"

namespace Theme {

TextStyle Outlined(float size, Color color) {
  return {.size = size,
          .color = color,
          .outline = std::min(size * 0.115f, 4 + size * 0.06f),
          .outlineColor = kInk,
          .shadowOffset = {0, -size * 0.065f},
          .shadowColor = kInk};
}

TextStyle Headline(float size, const Swatch& swatch) {
  TextStyle style = Outlined(size);
  style.topTint = Lerp(swatch.light, kWhite, 0.45f);
  style.bottomTint = swatch.base;
  return style;
}

TextStyle Plain(float size, Color color) { return {.size = size, .color = color}; }

SpriteRef Chunky(const Swatch& swatch, float radius) {
  // `kLip` in widgets.cpp has to equal this lip, or captions and icons no longer sit in the middle
  // of the face.
  return Sprite::Panel({.radius = radius,
                        .fill = swatch.light,
                        .fillBottom = swatch.base,
                        .outline = 6,
                        .outlineColor = kInk,
                        .lip = 12,
                        .lipColor = swatch.dark,
                        .shine = 6,
                        .shadow = 12});
}

SpriteRef Card() {
  return Sprite::Panel({.radius = 56,
                        .fill = kCream.light,
                        .fillBottom = kCream.base,
                        .outline = 7,
                        .outlineColor = kInk,
                        .lip = 16,
                        .lipColor = kCream.dark,
                        .shadow = 24});
}

SpriteRef Well(float radius) {
  return Sprite::Panel({.radius = radius, .fill = Lerp(kCream.base, kCream.dark, 0.45f)});
}

// The radius is half of 120, so pills up to that height have fully round ends. The tallest, under
// the lessons' caption, is 116.
SpriteRef Pill() { return Sprite::Panel({.radius = 60, .fill = kInk.WithAlpha(0.72f)}); }

}  // namespace Theme
