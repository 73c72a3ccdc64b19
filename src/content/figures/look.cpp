/*
 * Holds the constant looks that figures are dressed from, one for the player and a table for
 * everyone else, and hands them out by reference. Finished models are cached under a look's name,
 * so no two looks may share one.
 */
#include "content/figures/look.h"

#include <array>

namespace {

using enum Look::Hair;
using enum Look::Swimwear;

constexpr Color kFair = Color::Hex(0xF8C39A);
constexpr Color kTanned = Color::Hex(0xF0AE7C);
constexpr Color kBronze = Color::Hex(0xC9854F);
constexpr Color kDark = Color::Hex(0x8E5A3A);

// Only the player wears red, which stands out from sea, grass and rock alike.
constexpr Look kPlayer{"Player", kTanned, Tousled, Color::Hex(0x6B3A22), Shorts, Color::Hex(0xF5402F), kWhite, true};

constexpr std::array kOthers{
    Look{"Sunny", kFair, Ponytail, Color::Hex(0xF2B550), Suit, Color::Hex(0x2F62E0)},
    Look{"Reef", kDark, Curls, Color::Hex(0x33241F), Shorts, Color::Hex(0xFFC928), Color::Hex(0x1C9E77)},
    Look{"Coral", kBronze, Bun, Color::Hex(0x3A2630), Suit, Color::Hex(0xFF6FA8)},
    Look{"Racer", kFair, SwimCap, Color::Hex(0x2F62E0), Shorts, Color::Hex(0x24407E), kWhite, true},
    Look{"Rusty", kFair, Tousled, Color::Hex(0xD9662B), Shorts, Color::Hex(0x7C4DDB)},
    Look{"Pearl", kDark, SwimCap, Color::Hex(0xFAFAFA), Suit, Color::Hex(0xFF9A1F), Color::Hex(0xFF6FA8)},
};

}  // namespace

const Look& Look::Player() { return kPlayer; }

// Unsigned arithmetic keeps the index in range for negative numbers too: 7 gives entry 1, and -1
// becomes 4294967295, whose remainder by 6 is 3.
const Look& Look::Other(int number) { return kOthers[static_cast<unsigned>(number) % kOthers.size()]; }
