#pragma once

#include "engine/core/math.h"

class SceneObject;

/// Where the player's feet are at the start of every attempt, in the world and in the space of an unmoved cliff.
inline const Vec3 kStandPosition{0.173f, 10.738f, -5.274f};

/// What stops a diver who walks toward the sea.
enum class StandEdge { Rail, WalkOffJump };

/// Adds the diving plank, whose tip ends just past the toes so that it never hides a goal, and the rails that keep a
/// walking diver on it. Its root lies 3.5 m behind the feet, where the cliff must be to hold it.
void AddStand(SceneObject& cliff, StandEdge edge = StandEdge::Rail);
