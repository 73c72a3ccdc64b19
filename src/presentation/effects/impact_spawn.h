#pragma once

#include "engine/scene/scene.h"
#include "flow/stage_cleanup_manager.h"

/// Places a copy of `effect` that looks along `normal`. It lasts `lifetime` seconds, or until the stage is cleaned up.
inline void SpawnImpact(const Template& effect, Vec3 position, Vec3 normal, const char* label, float lifetime) {
  SceneObject& copy = Scene::Instantiate(effect, {.position = position, .rotation = LookRotation(normal)});
  RegisterForCleanup(copy, label);
  copy.DestroyAfter(lifetime);
}
