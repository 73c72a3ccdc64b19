#pragma once

// The one look of the interface: its colours, lettering and panels. Lengths are pixels of the 1080 x 2340 screen.

#include "engine/ui/sprite.h"
#include "engine/ui/text/text_style.h"

/// A colour with its lit and its shaded side.
struct Swatch {
  Color light;
  Color base;
  Color dark;
};

namespace Theme {

inline constexpr Color kInk = Color::Hex(0x14305C);  ///< Outlines, and text on light panels.
inline constexpr Color kSoftInk = Color::Hex(0x6B7FA3);

inline constexpr Swatch kSun{Color::Hex(0xFFE45E), Color::Hex(0xFFB81F), Color::Hex(0xDB8410)};
inline constexpr Swatch kCoral{Color::Hex(0xFF8A75), Color::Hex(0xF9504F), Color::Hex(0xC22F45)};
inline constexpr Swatch kLeaf{Color::Hex(0x93EB5B), Color::Hex(0x45C445), Color::Hex(0x238F3F)};
inline constexpr Swatch kSea{Color::Hex(0x63D6FF), Color::Hex(0x219FF2), Color::Hex(0x166CC4)};
inline constexpr Swatch kGrape{Color::Hex(0xBC95FF), Color::Hex(0x8A5CF0), Color::Hex(0x5F3AC2)};
inline constexpr Swatch kSlate{Color::Hex(0xCBD5E4), Color::Hex(0xA3B1C8), Color::Hex(0x7787A5)};
inline constexpr Swatch kCream{Color::Hex(0xFFFFFF), Color::Hex(0xFFF5DF), Color::Hex(0xE8CFA3)};

inline constexpr float kMargin = 40;     ///< Between the screen's sides and anything on it.
inline constexpr float kHeaderY = -130;  ///< The centre of the top row, from the top edge.

/// Sorting orders. The swipe trail and the service layer lie in front of all of these.
enum Order { kOverlayOrder = 0, kHudOrder = 10, kResultOrder = 20, kEconomyOrder = 30, kFadeOrder = 40 };

/// Bold letters with an ink outline, which read on anything.
TextStyle Outlined(float size, Color color = kWhite);
/// The same in a swatch's gradient, for headlines and rewards.
TextStyle Headline(float size, const Swatch& swatch);
/// For light panels.
TextStyle Plain(float size, Color color = kInk);

/// Thick and outlined, like a sweet: buttons, tiles, banners.
SpriteRef Chunky(const Swatch& swatch, float radius = 40);
/// A large cream sheet.
SpriteRef Card();
/// A hollow in a card.
SpriteRef Well(float radius = 32);
/// Dark glass with round ends, under a number.
SpriteRef Pill();

}  // namespace Theme
