#pragma once

#include <string>

#include "engine/scene/component.h"
#include "presentation/scenery/retry_watch.h"

class Animator;
class RigidBody;
class WaterSplash;

/// A shark that circles in the sea, and leaps after the player's aimed jump. Its model's nose points along -X.
class SharkJumper : public Component {
 public:
  float jumpForce = 15;            ///< Metres a second, upward.
  float delayAfterPlayerJump = 1;  ///< Seconds.
  Handle<Animator> sharkAnimator;  ///< Found at or below its object when unset.
  std::string jumpAnimationTrigger = "Jump";
  float rotationSpeed = 45;  ///< Degrees a second about its own Z, after the leap.
  float yMoveSpeed = 2;      ///< Extra metres a second upward, after the leap.
  float sinkDepth = 1.5f;    ///< Of the dip before the leap.
  float sinkDuration = 0.3f;
  float sinkRotationZ = 270;
  float swimRadius = 2;
  float swimSpeed = 1;  ///< Radians a second, like `bobSpeedY`.
  float bobAmplitudeY = 0.3f;
  float bobSpeedY = 3;
  bool enableSplash = true;
  float splashScale = 1;
  std::string waterTag = "water";

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void WatchAimingLine();
  void Swim();
  void Soar();
  void Leap();
  void ResetToStart();
  Routine DipAndLeap();

  Handle<RigidBody> body;
  Handle<WaterSplash> waterSplash;
  RetryWatch retry;
  Vec3 startPosition;
  Quat startRotation;
  float swimTime = 0;
  float dip = 0;  ///< Metres below its usual depth.
  bool wasLineVisible = false;
  bool isLeapPending = false;  ///< From the player's jump until the reset.
  bool _hasJumped = false;
};
