#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace Tavix::HyperCasual {

/// Fixed-width text from a picture of 16 × 16 glyphs, one for each byte. Lengths are canvas units.
class DebugText : public Graphic {
 public:
  SpriteRef fontTexture;
  Color backGroundColor = kTransparent;
  float charWidth = 16;  ///< A glyph is twice as tall.
  float charSpace = 1;
  float lineHeight = 36;
  float margin = 8;

  const std::string& Text() const { return text; }
  void SetText(std::string_view newText) { text = newText; }
  const SpriteRef& mainTexture() const { return fontTexture; }

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  std::string text;
};

}  // namespace Tavix::HyperCasual
