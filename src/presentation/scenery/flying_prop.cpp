/*
 * Runs the shared life of flying scenery: fly each frame, fall when the diver hits it, and return
 * when a restart ends. Derived props supply the course, and `_hasFallen` decides whether that
 * course or physics moves the object. SwingingProp adds a repeating course whose phase is drawn at
 * random.
 */
#include "presentation/scenery/flying_prop.h"

#include "diver/jump_human_controller.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "flow/scene_contract.h"
#include "presentation/stagecraft.h"

void FlyingProp::OnStart() {
  body = Object().Get<RigidBody>();
  Freeze(body);
  // Comes before the starting pose is stored, as TakeOff may already move the prop along its
  // course.
  TakeOff();
  startPosition = Object().Position();
  startRotation = Object().Rotation();
}

void FlyingProp::OnFrame() {
  // The watch is asked first because it must run every frame to notice the end of a restart, even
  // for a prop that has not fallen.
  if (retry.HasRestartEnded() && _hasFallen) ResetToStart();
  if (!_hasFallen) Fly(Time::Delta());
}

// Between steps a falling body is seen a little behind its true pose, and turning it there would hold it back.
void FlyingProp::OnPhysicsStep() {
  if (_hasFallen) Object().SetRotation(AngleAxis(fallRotationSpeed * Time::Delta(), kUp) * Object().Rotation());
}

void FlyingProp::OnContact(const Contact& contact) { OnHit(contact.other.Object()); }

void FlyingProp::OnHit(const SceneObject& other) {
  if (other.tag == Tag::kPlayer || other.Get<JumpHumanController>()) TriggerFall();
}

void FlyingProp::TriggerFall() {
  // Later hits change nothing, so a falling prop is not tilted again.
  if (std::exchange(_hasFallen, true)) return;
  const Vec3 angles = ToEuler(Object().Rotation());
  Object().SetRotation(Euler(FallTilt(), angles.y, angles.z));
  if (body) body->SetKinematic(false);
}

void FlyingProp::ResetToStart() {
  _hasFallen = false;
  // Undoes the switch to physics made by the fall, before the pose is set and the course takes
  // over again.
  Freeze(body);
  if (const Handle<Collider> collider = Object().Get<Collider>()) collider->SetEnabled(true);
  Object().SetPose(startPosition, startRotation);
  ResumeFlight();
}

void SwingingProp::TakeOff() {
  // The placed pose must be noted before Fly moves the prop, since each swing is measured from it.
  placedPosition = Object().Position();
  placedRotation = Object().Rotation();
  ResumeFlight();
  Fly(0);
}

void SwingingProp::ResumeFlight() { phaseTime = Random::Range(0.0f, moveDuration); }

void SwingingProp::Fly(float seconds) {
  // With a duration of 4, phase 3 plus 2 seconds wraps to 1, a quarter of the cycle. A duration of
  // zero or less holds the prop at phase 0.
  phaseTime = moveDuration > 0 ? Repeat(phaseTime + seconds, moveDuration) : 0;
  Swing(placedPosition, placedRotation, kTau * Progress(phaseTime, moveDuration));
}
