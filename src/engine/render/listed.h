#pragma once

#include <vector>

#include "engine/core/per_launch.h"
#include "engine/scene/component.h"

/// A component that is listed while it is live, so that drawing never searches the scene.
template <class Derived>
class Listed : public Component {
 public:
  /// In the order in which they were enabled.
  static const std::vector<Derived*>& AllLive() { return *live; }

 protected:
  void OnEnable() override { live->push_back(static_cast<Derived*>(this)); }
  void OnDisable() override { std::erase(*live, static_cast<Derived*>(this)); }

 private:
  friend Derived;

  Listed() = default;

  static inline PerLaunch<std::vector<Derived*>> live;
};
