#pragma once

#include <cstdint>

// What people have built or left lying about. Each model stands on its origin and faces +Z, with foundations that reach
// below uneven ground. Sizes are in metres.

#include "content/world/paints.h"
#include "engine/render/modelling/shape.h"

namespace Props {

inline constexpr Color kRed = Color::Hex(0xF0483E);
inline constexpr Color kYellow = Color::Hex(0xFFC72E);
inline constexpr Color kBlue = Color::Hex(0x2F7FE0);
inline constexpr Color kPink = Color::Hex(0xFF7FA8);
inline constexpr Color kChalk = Color::Hex(0xFFF8EC);
inline constexpr Color kTimber = Color::Hex(0xC98F55);

// By the sea (props_seaside.cpp)

Shape Parasol(Color color);
Shape Towel(Color color);
Shape SwimRing(Color color);
Shape Starfish(Color color);
Shape Crab();
Shape Sheep();
Shape Penguin();
Shape Tent(Color color);
Shape Sailboat(Color color);
Shape Ship(Color color);                  ///< 16 m long.
Shape Floe(float radius, uint32_t seed);  ///< Its top is 0.6 m above the water.
Shape LilyPad(float radius, bool isInBloom);

// Buildings (props_buildings.cpp)

Shape StrawHut();
Shape House(Vec3 size, Color wall, Color roof);
Shape Lighthouse();  ///< 9 m tall.
Shape Crane();
Shape Cargo();
Shape Igloo();
Shape Pillar(float height);
Shape Pyramid();  ///< 18 m wide, with its stair toward +Z.
/// These three run from the origin along +Z, and their decks lie at its height.
Shape Quay(float length, float width);
Shape Pier(float length);
Shape RopeBridge(float length);

}  // namespace Props
