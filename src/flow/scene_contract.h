#pragma once

// What the game's components take for granted about the scene and the templates.

#include <string_view>

#include "engine/core/math.h"

/// Where the thrower and the diver stand.
inline const Vec3 kStandPosition{0.173f, 10.738f, -5.274f};

namespace Tag {
inline constexpr std::string_view kCliff = "Cliff";  ///< On the collider's own object.
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kKillZone = "KillZone";
inline constexpr std::string_view kMainLight = "MainLight";
inline constexpr std::string_view kNpc = "NPC";
inline constexpr std::string_view kNpcRock = "NPCRock";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kRock = "Rock";
inline constexpr std::string_view kWater = "water";            ///< The trigger, which carries `WaterSplash`.
inline constexpr std::string_view kWaterPlane = "waterPlane";  ///< The surface that is drawn.
}  // namespace Tag

namespace Layer {
inline constexpr int kGround = 0;  ///< Cliffs, and whatever else stops the aiming line.
inline constexpr int kWater = 1;
inline constexpr int kDiver = 2;  ///< The player's figures and their ragdoll.
inline constexpr int kNpc = 3;    ///< Other divers and their stones.
inline constexpr int kRock = 4;
inline constexpr int kOldRock = 5;  ///< Named "OldRock".
inline constexpr int kZone = 6;     ///< Triggers: goal spheres, kill zones, walk-off edges.
inline constexpr int kProp = 7;     ///< Actors that touch only the ground and the water.
inline constexpr int kBird = 8;     ///< Touches only the diver, and never stops the aiming line.
}  // namespace Layer
