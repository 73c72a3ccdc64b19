#pragma once

#include "engine/core/color.h"
#include "engine/ui/sprite.h"

class FontLibrary;
struct TextStyle;
class TextLayout;

/// What a `Graphic` draws with. Points are in the graphic's own plane, with its pivot at the origin.
class Painter {
 public:
  /// All of a picture. Texture coordinates run from its bottom left.
  static inline const Rect kWholeSprite{{0, 0}, {1, 1}};

  virtual ~Painter() = default;

  /// Stretches a part of a sprite over `area`; without a sprite, plain colour.
  virtual void Quad(const Rect& area, Color color, const SpriteRef& sprite = {}, const Rect& part = kWholeSprite) = 0;
  /// Lays a sprite over `area` by its slicing, and draws what of it lies in `shown`.
  virtual void Picture(const Sprite& sprite, const Rect& area, const Rect& shown, Color color) = 0;

  virtual FontLibrary& Fonts() = 0;
  virtual void Text(const TextLayout& layout, const TextStyle& style, Color color) = 0;
};
