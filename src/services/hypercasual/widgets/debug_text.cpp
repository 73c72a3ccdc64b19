/*
 * Paints a background quad, then lays out the text byte by byte from the top left corner, one
 * textured quad for each visible glyph.
 */
#include "services/hypercasual/widgets/debug_text.h"

namespace Tavix::HyperCasual {
namespace {

constexpr int kCellsPerSide = 16;
const Vec2 kSolidTexel{0.96875f, 0.53125f};  ///< The middle of glyph 127, which is a filled block.

// Codes run left to right from the top row, while v grows upwards: 'A' (65) is column 1, row 4, so
// its cell starts at (1/16, 11/16).
Rect CellOf(unsigned char code) {
  const Vec2 bottomLeft(code % kCellsPerSide, kCellsPerSide - 1 - code / kCellsPerSide);
  return {bottomLeft / float{kCellsPerSide}, (bottomLeft + 1.0f) / float{kCellsPerSide}};
}

}  // namespace

void DebugText::Paint(Painter& painter, const Rect& rect) {
  painter.Quad({rect.min, -rect.min}, backGroundColor, fontTexture, {kSolidTexel, kSolidTexel});

  const float left = rect.min.x + margin;
  Vec2 pen{left, rect.max.y - margin};
  for (const unsigned char code : text) {
    if (code == '\n') {
      pen = {left, pen.y - lineHeight};
      continue;
    }
    // Spaces and control bytes draw nothing but still advance the pen.
    if (code > ' ') {
      painter.Quad({{pen.x, pen.y - 2 * charWidth}, {pen.x + charWidth, pen.y}}, color, fontTexture, CellOf(code));
    }
    pen.x += charWidth + charSpace;
  }
}

}  // namespace Tavix::HyperCasual
