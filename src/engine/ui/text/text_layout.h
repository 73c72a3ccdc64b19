#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/text/font_library.h"
#include "engine/ui/text/text_style.h"

/// A text broken into lines and placed in a rectangle.
class TextLayout {
 public:
  static constexpr float kCapHeight = 0.73f;  ///< Ems. A line is centred on its capitals and numerals.

  struct Letter {
    char32_t character = 0;
    FontLibrary::Glyph* glyph = nullptr;
    Vec2 pen;  ///< On the baseline, in the rectangle's plane.
  };

  /// Does nothing when all that matters is as it was the last time.
  void Update(FontLibrary& fonts, const std::string& newText, const TextStyle& style, const Rect& rect);

  std::span<const Letter> Letters() const { return letters; }
  float Size() const { return size; }  ///< After shrinking.
  int LineCount() const { return static_cast<int>(lines.size()); }

 private:
  struct Settings {
    float size, lineHeight, outline;
    Vec2 align, min, max;
    TextFit fit;

    bool operator==(const Settings&) const = default;
  };
  struct Line {
    size_t first, end;
    float width;  ///< Ems.
  };

  void Fit();
  void BreakLines(float maxWidth);
  void AddLine(size_t first, size_t end);
  Vec2 Extent() const;  ///< Ems.
  void PlaceLetters();

  std::string text;
  Settings settings{};
  std::vector<Letter> letters;
  std::vector<Line> lines;
  float size = 0;
};
