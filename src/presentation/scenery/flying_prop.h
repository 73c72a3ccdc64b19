#pragma once

#include "engine/scene/component.h"
#include "presentation/scenery/retry_watch.h"

class RigidBody;

/// Scenery that flies until the diver hits it, then drops with a spin, and is back after the retry.
class FlyingProp : public Component {
 public:
  float fallRotationSpeed = 90;  ///< Degrees a second about the vertical.

  void TriggerFall();
  /// Falls when `other` is the diver.
  void OnHit(const SceneObject& other);
  bool HasFallen() const { return _hasFallen; }

 protected:
  /// Once, while it stands where it was placed.
  virtual void TakeOff() = 0;
  /// Moves it along its course by `seconds`, which may be zero.
  virtual void Fly(float seconds) = 0;
  /// After a fall, when it is back in its starting pose.
  virtual void ResumeFlight() = 0;
  virtual float FallTilt() const = 0;  ///< Degrees about X.

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnContact(const Contact& contact) override;
  void ResetToStart();

  Handle<RigidBody> body;
  RetryWatch retry;
  Vec3 startPosition;
  Quat startRotation;
  bool _hasFallen = false;
};

/// A flying prop that repeats one movement, beginning at a random point of it.
class SwingingProp : public FlyingProp {
 public:
  float moveDistance = 5;    ///< Metres.
  float moveDuration = 4;    ///< Seconds for each cycle.
  float fallTiltAngle = 30;  ///< Degrees.

 protected:
  /// Takes the pose for this point of the cycle, relative to where it was placed.
  virtual void Swing(Vec3 home, Quat homeRotation, float radians) = 0;

 private:
  void TakeOff() override;
  void Fly(float seconds) override;
  void ResumeFlight() override;
  float FallTilt() const override { return fallTiltAngle; }

  Vec3 placedPosition;
  Quat placedRotation;
  float phaseTime = 0;
};
