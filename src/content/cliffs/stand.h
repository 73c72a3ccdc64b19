#pragma once

#include "engine/core/color.h"

class SceneObject;

/// What stops a diver who walks toward the sea.
enum class StandEdge { Rail, WalkOffJump };

struct StandLook {
  enum class Kind { Boards, Springboard, Girder, Slab };

  Kind kind = Kind::Boards;
  Color color = Color::Hex(0xE4EAEE);  ///< Bare skin must stand out on it.
  Color accent = Color::Hex(0x2FA8D8);
};

/// Adds the diving plank under `kStandPosition`, whose tip ends just past the toes so that it never hides a goal, and
/// the rails that keep a walking diver on it. Its root lies 3.5 m behind the feet, where the cliff must be to hold it.
void AddStand(SceneObject& cliff, StandEdge edge = StandEdge::Rail, const StandLook& look = {});
