#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

/// A glyph as each texel's distance from its rim, which can be drawn sharp and outlined at any size. FreeType can make
/// these too, but takes milliseconds for each, and a new screen would stutter.
struct GlyphField {
  glm::ivec2 size;
  std::vector<uint8_t> texels;  ///< A half on the rim, rising inward. Top row first.

  /// From antialiased coverage, `pitch` bytes a row. The field reaches `reach` texels further on every side.
  static GlyphField FromCoverage(const uint8_t* coverage, glm::ivec2 extent, int pitch, int reach);
};
