#pragma once

// For lists of what was put on the water. The stage cleanup may have destroyed any entry already.

#include <vector>

#include "engine/scene/scene_object.h"

inline void DestroyAll(std::vector<Handle<SceneObject>>& objects) {
  for (const Handle<SceneObject> object : objects) {
    if (object) object->Destroy();
  }
  objects.clear();
}

/// Destroys `some`, and takes them out of `all`.
inline void DestroySubset(std::vector<Handle<SceneObject>>& some, std::vector<Handle<SceneObject>>& all) {
  for (const Handle<SceneObject> object : some) std::erase(all, object);
  DestroyAll(some);
}
