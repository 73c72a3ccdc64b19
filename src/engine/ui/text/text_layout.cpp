/*
 * Decodes UTF-8 into letters with glyphs, chooses a size and line breaks to suit the rectangle,
 * then gives the letters their pens. `Update` runs these steps in that order, and skips them when
 * neither the text nor the settings have changed. Widths and extents stay in ems, so trying
 * another size needs no new glyphs.
 */
#include "engine/ui/text/text_layout.h"

#include <bit>
#include <limits>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 8;

/// Takes one character off the front of UTF-8 text. Damaged bytes read as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading ones count the bytes: E3 81 82 gives 3, keeps the low four bits of E3 and ends as
  // 0x3042.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not belong stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

/// Controls, joiners and variation selectors.
bool IsInvisible(char32_t c) {
  return (c < ' ' && c != '\n') || (c >= 0x200B && c <= 0x200D) || (c >= 0xFE00 && c <= 0xFE0F);
}

/// Japanese and Chinese break between any two characters, though never before a closing mark.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstIdeographic = 0x2E80;
  // The space is in the list too, so a wrapped line never starts with one.
  if (std::u32string_view(U" 、。，．！？）」』ー").find(after) != std::u32string_view::npos) return false;
  return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

}  // namespace

void TextLayout::Update(FontLibrary& fonts, const std::string& newText, const TextStyle& style, const Rect& rect) {
  const Settings wanted{style.size, style.lineHeight, style.outline, style.align, rect.min, rect.max, style.fit};
  if (newText == text && wanted == settings) return;
  text = newText;
  settings = wanted;

  letters.clear();
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = TakeCharacter(rest);
    // A line feed borrows the space's glyph so that the pointer is set, though it is never part of
    // a line.
    if (!IsInvisible(character)) letters.push_back({character, &fonts.Find(character == '\n' ? ' ' : character)});
  }
  Fit();
  PlaceLetters();
}

void TextLayout::Fit() {
  const Vec2 room = glm::max(settings.max - settings.min - Vec2(2 * settings.outline, 0), Vec2(1));
  size = settings.size;
  if (settings.fit == TextFit::Wrap) {
    // A smaller size fits more ems on a line, so the breaks are made anew each time. From 48 it
    // goes to 45.12, then 42.41, and stops at 8 or just below even if the text is still too tall.
    for (BreakLines(room.x / size); Extent().y * size > room.y && size > kSmallestSize; BreakLines(room.x / size)) {
      size *= kShrinkStep;
    }
    return;
  }
  BreakLines(kUnlimited);
  // These breaks do not depend on the size, so one division is enough: 10 ems in a room of 300
  // give at most 30.
  if (settings.fit == TextFit::Shrink) size = std::min({size, room.x / Extent().x, room.y / Extent().y});
}

void TextLayout::BreakLines(float maxWidth) {
  lines.clear();
  size_t first = 0;
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < letters.size();) {
    const char32_t character = letters[i].character;
    if (i > first && MayBreakBetween(letters[i - 1].character, character)) lastBreak = i;
    width += letters[i].glyph->advance;
    // A line takes at least one letter, however narrow the room, or the loop would not end.
    const bool overflows = width > maxWidth && i > first && character != ' ';
    if (character != '\n' && !overflows) {
      ++i;
      continue;
    }
    // In a room of 5 ems with letters of 1 em, "ab cdef" overflows at the e and goes back to the
    // c. A break from an earlier line is not past `first`, so it does not count.
    const size_t end = character != '\n' && lastBreak > first ? lastBreak : i;
    AddLine(first, end);
    i = first = character == '\n' ? end + 1 : end;
    width = 0;
  }
  // Empty text gets a line too, as `Extent` needs one for its maximum.
  if (first < letters.size() || lines.empty()) AddLine(first, letters.size());
}

void TextLayout::AddLine(size_t first, size_t end) {
  while (end > first && letters[end - 1].character == ' ') --end;
  float width = 0;
  for (size_t i = first; i < end; ++i) width += letters[i].glyph->advance;
  lines.push_back({first, end, width});
}

Vec2 TextLayout::Extent() const {
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  return {std::max(widest, 0.01f), 1 + static_cast<float>(lines.size() - 1) * settings.lineHeight};
}

void TextLayout::PlaceLetters() {
  const Vec2 min = settings.min + Vec2(settings.outline, 0);
  const Vec2 room = settings.max - Vec2(settings.outline, 0) - min;
  const float top = min.y + Extent().y * size + (room.y - Extent().y * size) * settings.align.y;
  // Leaves as much above the capitals as below the baseline: 13.5 each at size 100.
  float baseline = top - size * (1 + kCapHeight) / 2;
  for (const Line& line : lines) {
    float x = min.x + (room.x - line.width * size) * settings.align.x;
    for (size_t i = line.first; i < line.end; ++i) {
      letters[i].pen = {x, baseline};
      x += letters[i].glyph->advance * size;
    }
    baseline -= size * settings.lineHeight;
  }
}
