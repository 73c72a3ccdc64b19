#pragma once

// What the actors of the happenings and of the scenery do alike. A missing partner makes each of these do nothing.

#include <optional>
#include <string_view>

#include "engine/scene/scene.h"

class Animator;
class RigidBody;

/// Makes the body kinematic and still.
void Freeze(Handle<RigidBody> body);
/// Hands the body to the simulation with a sudden change of velocity.
void Fling(Handle<RigidBody> body, Vec3 velocityChange);

void SetTrigger(Handle<Animator> animator, std::string_view trigger);
void PlayEffectIf(bool enabled, std::string_view name);

/// The component of the object with this tag.
template <class T>
Handle<T> FindTagged(std::string_view tag) {
  const Handle<SceneObject> object = tag.empty() ? nullptr : Scene::FindWithTag(tag);
  return object ? object->Get<T>() : nullptr;
}

/// Of the level in play; the water itself may still be on its way there.
std::optional<float> LevelWaterHeight();
/// Where the aiming line last ended.
std::optional<Vec3> PredictedLanding();
bool IsAimingLineVisible();

/// A uniformly random offset within a level disc.
Vec3 RandomInDisc(float radius);
