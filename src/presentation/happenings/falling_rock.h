#pragma once

#include <string>

#include "engine/scene/component.h"

class WaterSplash;

/// A rock that splashes into the sea and then goes, or goes after a while if it never gets there.
class FallingRock : public Component {
 public:
  std::string waterTag = "water";
  float destroyDelayAfterWater = 0.5f;  ///< Seconds, like the next.
  float autoDestroyTime = 10;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  Handle<WaterSplash> _waterSplash;
  bool _hasHitWater = false;
};
