#pragma once

// The models that happenings and scenery share. Each call shows one at `model`, in metres, with its nose toward +Z and
// its back up. They have no colliders and no behaviour beyond their animation.

#include "engine/scene/object_template.h"

/// Stands on its origin. Sits looking back and up until the trigger "Jump", and again after "Idle".
void BuildCat(SceneObject& model);

/// How a shark's body moves after the trigger "Jump".
enum class SharkLeap {
  Thrash,    ///< In place, for a shark whose object is being turned.
  ArchOver,  ///< From nose up to nose down, for one that is thrown straight up.
};
/// Its nose points along -X of `root`, as the shark components expect.
void BuildShark(SceneObject& root, SharkLeap leap);

void BuildGull(SceneObject& model);
void BuildFish(SceneObject& model, int look);
void BuildUfo(SceneObject& model);
void BuildCar(SceneObject& model);
void BuildBalloon(SceneObject& model, int look);
void BuildHelicopter(SceneObject& model);
void BuildBoat(SceneObject& model, int look);
void BuildBuoy(SceneObject& model);

/// A tumbling boulder with a trail of dust, which splashes into the sea.
Template BoulderTemplate();
