#pragma once

#include <vector>

#include "engine/scene/component.h"

class BoxCollider;

/// Keeps the kill zones below its object, over the shore that the water bares on a place's lower levels, in play only
/// while the whole of each is out of the water: one still under it would fail a dive into a goal. Its object and
/// theirs are neither turned nor scaled.
class Shore : public Component {
 private:
  void OnStart() override;
  void OnAfterFrame() override;

  struct Zone {
    Handle<BoxCollider> box;
    float bottom;  ///< Above this object.
  };

  std::vector<Zone> zones;
  Handle<SceneObject> sea;
  std::optional<float> seaHeight;
};
