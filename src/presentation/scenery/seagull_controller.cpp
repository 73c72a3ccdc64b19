/*
 * Flies a seagull on a bobbing circle around its placed position, using the fall and return of
 * FlyingProp. A detector on a collider below the bird passes its contacts to the same hit check.
 */
#include "presentation/scenery/seagull_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "presentation/scenery/circuit.h"
#include "presentation/stagecraft.h"

void SeagullController::TakeOff() {
  if (!seagullAnimator) seagullAnimator = Object().GetInChildren<Animator>();
  center = Object().Position();
  // Drawn once and kept through retries: with the defaults, 0.5 to 1.5 radians a second.
  speed = circleSpeed + Random::Range(-circleSpeedRandomRange, circleSpeedRandomRange);
  ResumeFlight();
}

void SeagullController::ResumeFlight() {
  time = 0;
  SetTrigger(seagullAnimator, flyAnimationTrigger);
}

void SeagullController::Fly(float seconds) {
  time += seconds;
  const Circuit circuit{circleRadius, speed, bobAmplitudeY, bobSpeedY};
  // A radius of 3 looks ahead by 0.03, squared 0.0009, which is enough for a direction. At 0.5 the
  // square is 0.000025, under the limit of 0.0001, and the bird keeps its rotation.
  Object().SetPose(center + circuit.OffsetAt(time), circuit.FacingAt(time).value_or(Object().Rotation()));
}

void SeagullCollisionDetector::OnContact(const Contact& contact) {
  if (seagull) seagull->OnHit(contact.other.Object());
}
