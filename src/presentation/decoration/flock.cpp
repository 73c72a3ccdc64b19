/*
 * Swims one fish forward each frame and turns it either by the school's rules or, near the goal,
 * by the box it lives in. OnCreate finds the box, the goal and the school through the parent
 * object, and OnFrame does nothing until both goal and school are there. Speeds are copied from
 * the school every frame, so changes made there reach the fish at once.
 */
#include "presentation/decoration/flock.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "presentation/decoration/global_flock.h"

namespace {

constexpr float kSpeedSpread = 0.1f;
constexpr float kPersonalSpace = 5;  ///< Metres.
constexpr int kFramesPerRuleCheck = 5;

}  // namespace

void Flock::OnCreate() {
  FreedomBox = Object().Parent();
  if (!FreedomBox) return;
  DebugPos = FreedomBox->FindChild(GlobalFlock::kGoalName);
  school = FreedomBox->GetInParents<GlobalFlock>();
}

void Flock::OnStart() {
  if (DebugPos) goalPos = DebugPos->Position();
}

void Flock::OnFrame() {
  if (!school || !DebugPos) return;
  Gv = static_cast<float>(school->Velocity);
  rotationSpeed = school->TurnSpeed;
  TurnProximity = school->TurnProximity;
  speed = Random::Range(Gv, Gv + kSpeedSpread);
  Object().Move(Object().Forward() * (speed * Time::Delta()));
  goalPos = DebugPos->Position();

  turning = Distance(Object().Position(), goalPos) <= static_cast<float>(TurnProximity);
  if (turning) {
    const Handle<BoxCollider> box = FreedomBox->Get<BoxCollider>();
    // A box without a collider gives the zero vector.
    TurnToward(box ? box->center : Vec3());
  } else if (Random::Range(0, kFramesPerRuleCheck) == 0) {
    ApplyRules();
  }
}

void Flock::ApplyRules() {
  const Vec3 position = Object().Position();
  Vec3 sum, avoidance;
  float neighbours = 0;
  for (const Handle<SceneObject> fish : school->AllFish) {
    if (!fish || fish.Get() == &Object()) continue;
    const float distance = Distance(fish->Position(), position);
    if (distance > neighbourDistance) continue;
    sum += fish->Position();
    ++neighbours;
    if (distance < kPersonalSpace) avoidance += position - fish->Position();
  }
  // A fish with no neighbours keeps its heading, and the average below never divides by zero.
  if (neighbours == 0) return;

  const Vec3 center = sum / neighbours + (goalPos - position);
  const Vec3 direction = center + avoidance - position;
  if (LengthSquared(direction - goalPos) >= 1e-10f) TurnToward(direction);
}

void Flock::TurnToward(Vec3 direction) {
  // At a rotation speed of 5 and a frame of 0.02 s, a tenth of the turn is made.
  Object().SetRotation(Slerp(Object().Rotation(), LookRotation(direction), rotationSpeed * Time::Delta()));
}
