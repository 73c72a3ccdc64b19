#pragma once

#include <string>

#include "presentation/scenery/flying_prop.h"

class Animator;

/// Circles the point where it was placed.
class SeagullController : public FlyingProp {
 public:
  float circleRadius = 3;
  float circleSpeed = 1;  ///< Radians a second, like the other speeds.
  float circleSpeedRandomRange = 0.5f;
  float bobAmplitudeY = 0.2f;
  float bobSpeedY = 2;
  float neckDownAngle = 90;
  Handle<Animator> seagullAnimator;  ///< Found at or below its object when unset.
  std::string flyAnimationTrigger = "Fly";

  SeagullController() { fallRotationSpeed = 180; }

 private:
  void TakeOff() override;
  void Fly(float seconds) override;
  void ResumeFlight() override;
  float FallTilt() const override { return neckDownAngle; }

  Vec3 center;
  float speed = 0;
  float time = 0;
};

/// Passes the hits on a collider below a seagull up to the bird.
class SeagullCollisionDetector : public Component {
 private:
  void OnCreate() override { seagull = Object().GetInParents<SeagullController>(); }
  void OnContact(const Contact& contact) override;

  Handle<SeagullController> seagull;
};
