#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/handle.h"
#include "engine/scene/object_template.h"

class RockController;

/// The player's stones, one kind for each level in turn.
std::vector<Template> StoneTemplates();
/// What the other divers throw.
Template NpcStoneTemplate();

/// The stone that waits to be thrown, if there is one.
Handle<RockController> StoneInHand();

/// A stone that fills a hand. `kind` counts like the templates, and wraps.
SharedMesh StoneMesh(int kind);
/// Makes the mesh on `handStone` that of the stone which the current level throws.
void ShowStoneOfLevel(SceneObject& handStone);
