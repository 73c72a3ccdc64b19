#pragma once

#include <vector>

#include "engine/scene/component.h"

class BoxCollider;

/// Keeps the kill zones over the shore that the water bares on a place's lower levels in play only while the whole of
/// each is out of the water: one still under it would fail a dive into a goal.
class Shore : public Component {
 public:
  /// Each zone, given as a box in the space of this object, which is neither turned nor scaled.
  void Add(const Bounds& box);

 private:
  void OnAfterFrame() override;

  struct Zone {
    Handle<BoxCollider> box;
    float bottom;  ///< Above this object.
  };

  std::vector<Zone> zones;
  Handle<SceneObject> sea;
  std::optional<float> seaHeight;
};
