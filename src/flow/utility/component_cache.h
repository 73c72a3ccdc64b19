#pragma once

#include <unordered_map>

#include "engine/scene/scene_object.h"

/// Remembers each object's `T`, so that it is looked up once.
template <class T>
class ComponentCache {
 public:
  /// An entry whose component was destroyed reads as empty once; the next call looks again.
  Handle<T> Get(Handle<SceneObject> gameObject) {
    if (!gameObject) return {};
    if (const auto entry = components.find(gameObject); entry != components.end()) {
      const Handle<T> cached = entry->second;
      if (!cached) components.erase(entry);
      return cached;
    }
    const Handle<T> found = gameObject->Get<T>();
    if (found) components.emplace(gameObject, found);
    return found;
  }

  void Clear(Handle<SceneObject> gameObject) {
    if (gameObject) components.erase(gameObject);
  }
  void ClearAll() { components.clear(); }
  int Count() const { return static_cast<int>(components.size()); }
  void CleanupInvalidEntries() {
    std::erase_if(components, [](const auto& entry) { return !entry.first || !entry.second; });
  }

 private:
  std::unordered_map<Handle<SceneObject>, Handle<T>> components;
};
