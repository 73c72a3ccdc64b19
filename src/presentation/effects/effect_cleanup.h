#pragma once

#include "engine/scene/component.h"

/// Destroys its object after a set time.
class EffectCleanup : public Component {
 public:
  float lifetime = 0;  ///< Seconds.

  void SetLifetime(float time) {
    lifetime = time;
    Object().DestroyAfter(time);
  }
};
