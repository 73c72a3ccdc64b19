#pragma once

#include <string>

#include "presentation/happenings/base_happening_controller.h"

class Animator;
class Renderer;
class RigidBody;

/// A shark that leaps out of the sea near where the diver will land. Its model's nose points along -X.
class SharkHappeningController : public BaseHappeningController {
 public:
  float jumpForce = 15;  ///< Metres a second, upward.
  float spawnRadius = 5;
  float baseDelay = 0;  ///< Seconds from the jump to the leap, with the water at `maxWaterHeight`.
  float maxDelay = 1;   ///< The same at `minWaterHeight`.
  float minWaterHeight = -150;
  float maxWaterHeight = -100;
  float splashDelay = 0.5f;  ///< Seconds after the leap.
  std::string waterTag = "water";
  float waitDepthBelowWater = 5;
  float zAxisOffset = 10;          ///< How far beyond the landing point it leaps.
  Handle<Animator> sharkAnimator;  ///< Found at or below its object when unset.
  std::string idleAnimationTrigger = "Idle";
  std::string jumpAnimationTrigger = "Jump";
  bool enableSharkSE = true;
  std::string sharkSEKey = "shark";

  void StartIdling() override;
  void ExecuteAction() override;

 private:
  void OnCreate() override;
  Routine Leap(Vec3 from, float delay);
  Routine Splash(Vec3 at);

  Handle<RigidBody> body;
  Handle<Renderer> renderer;
};
