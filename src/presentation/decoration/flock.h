#pragma once

#include "engine/scene/component.h"

class GlobalFlock;

/// One fish of a school: it keeps with the others, but not too near, and makes for the school's goal.
class Flock : public Component {
 public:
  float neighbourDistance = 500;  ///< Fish further away do not count.

  // These follow the school from frame to frame.
  float speed = 1;
  float rotationSpeed = 5;
  float Gv = 0;  ///< The school's base speed.
  bool turning = false;
  int TurnProximity = 0;
  Vec3 goalPos;
  Handle<SceneObject> FreedomBox;
  Handle<SceneObject> DebugPos;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void ApplyRules();
  void TurnToward(Vec3 direction);

  Handle<GlobalFlock> school;
};
