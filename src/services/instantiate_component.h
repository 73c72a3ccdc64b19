#pragma once

#include "engine/scene/scene.h"

namespace Tavix {

/// Makes a copy of a template, and gives the component on its root.
template <class T>
Handle<T> InstantiateComponent(const Template& source, Handle<SceneObject> parent = {}) {
  return Scene::Instantiate(source, {.parent = parent}).Get<T>();
}

}  // namespace Tavix
