#pragma once

// The colours that models of every kind share.

#include "engine/core/color.h"

inline constexpr Color kCharcoal = Color::Hex(0x1F2233);
inline constexpr Color kIvory = Color::Hex(0xFFFBF2);
inline constexpr Color kIron = Color::Hex(0x39405A);
inline constexpr Color kBark = Color::Hex(0x8A5F3A);
