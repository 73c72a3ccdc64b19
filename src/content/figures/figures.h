#pragma once

// The people of the game, complete with their components. Each stands on its object's origin and faces +Z.

#include "engine/scene/object_template.h"

Template DiverTemplate();
Template ThrowerTemplate();

/// Someone who throws a copy of `stone` and dives after it. The ground must end within half a metre ahead. Any number
/// picks a look.
void BuildOtherDiver(SceneObject& root, int look, Template stone);

enum class OnlookerPose {
  Wave,
  Cheer,
  Point,
  Sit,  ///< With the legs over an edge that lies 0.3 m ahead.
};

void BuildOnlooker(SceneObject& root, int look, OnlookerPose pose);
