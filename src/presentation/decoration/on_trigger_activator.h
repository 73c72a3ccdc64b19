#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Toggles objects when a certain collider enters the trigger on its object.
class OnTriggerActivator : public Component {
 public:
  Handle<Collider> Activator;
  std::vector<Handle<SceneObject>> TargetGO;
  bool Once = false;
  bool done = false;

 private:
  void OnTriggerEnter(Collider& other) override;
};
