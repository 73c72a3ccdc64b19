/*
 * Steps a stone or a diver through the air, one physics step at a time, to judge a gesture before
 * it is made. A flick becomes a launch velocity, and `Fly` turns that into a path whose last point
 * is the landing. `SolveDive` runs the same chain backwards, trying strengths until the landing is
 * as far out as the target. `FirstTouch` then holds a finished path against the colliders of the
 * scene.
 */
#include "playtest/forecast.h"

#include "diver/aiming/parabolic_jump_trajectory.h"
#include "diver/downward_pull.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "flow/levels/level_manager.h"
#include "flow/scene_contract.h"
#include "flow/utility/launch_math.h"
#include "throwing/rock_controller.h"

namespace {

constexpr size_t kMaxSteps = 1000;
constexpr int kSearchRounds = 10;
constexpr float kFastestDive = 40;  // m/s.
constexpr float kLedgeReach = 3;    // Metres from the start of a path.

Path Fly(Vec3 start, Vec3 velocity, float drag, const DownwardPull& pull, float waterHeight) {
  const float step = Time::kBasePhysicsStep;
  Path path{start};
  // The first point at or below the water ends the path, so the landing can lie up to one step's
  // travel under the surface. A start that is already that low gives a path of one point. The cap
  // ends a flight that never comes down, and its last point is then still in the air.
  for (float time = 0; path.back().y > waterHeight && path.size() < kMaxSteps; time += step) {
    // Dividing by the drag, instead of subtracting it, keeps a large drag from reversing the
    // motion. With a drag of 0.5 and a step of 0.02 s, the speed is divided by 1.01.
    velocity = (velocity + (Physics::Gravity() + pull.At(time, velocity)) * step) / (1 + drag * step);
    path.push_back(path.back() + velocity * step);
  }
  return path;
}

Path FlyDiver(const JumpHumanFlickJumpController& diver, Vec3 start, Vec3 velocity, float waterHeight,
              float timeFlown = 0) {
  DownwardPull pull = TableEnables(&LevelTable::enableDownwardAcceleration) ? diver.Pull() : DownwardPull{};
  // `Fly` starts its clock at zero wherever the path begins. For a diver 0.3 s into the flight, a
  // delay of 0.5 s has 0.2 s left.
  pull.delay -= timeFlown;
  return Fly(start, velocity, diver.rigidBodyDrag, pull, waterHeight);
}

/// The launch of a flick, or of an aim, at an effort of 0..1.
Vec3 DiveVelocity(const JumpHumanFlickJumpController& diver, Flick flick) {
  if (JumpHumanFlickJumpController::IsParabolicJumpSystemEnabled()) {
    // Strength scales the speed itself here, so 0.5 gives 20 m/s, and the mass plays no part.
    return LaunchDirection(flick.heading, -ParabolicJumpTrajectory::DEFAULT_JUMP_ANGLE) * flick.strength * kFastestDive;
  }
  const float forward = Lerp(diver.minForwardForce, diver.maxForwardForce, flick.strength);
  const float multiplier = WaterLevelMultiplier(diver.enableWaterBasedJump, LevelManager::Instance,
                                                diver.waterJumpMultiplierMin, diver.waterJumpMultiplierMax);
  return (LaunchDirection(flick.heading) * forward + kUp * diver.jumpUpwardForce) * multiplier / diver.rigidBodyMass;
}

Flick SolveDive(const JumpHumanFlickJumpController& diver, Vec3 start, Vec3 target) {
  const float distance = Length(Horizontal(target - start));
  Flick flick{Yaw(target - start), 0.5f};
  float stride = 0.25f;
  // Halves the interval each round, which relies on a stronger flick flying farther. If 0.6 is
  // right, the strength goes from 0.5 to 0.75, then 0.625, then 0.5625. Ten rounds come within
  // about 0.0005, and a target out of reach ends close to 0 or 1.
  for (int round = 0; round < kSearchRounds; ++round, stride /= 2) {
    const Vec3 landing = FlyDiver(diver, start, DiveVelocity(diver, flick), target.y).back();
    flick.strength += Length(Horizontal(landing - start)) < distance ? stride : -stride;
  }
  return flick;
}

bool TouchesKillZone(Vec3 point, float radius) {
  return std::ranges::any_of(Physics::CollidersInSphere(point, radius, MaskOf(Layer::kZone)),
                             [](Handle<Collider> zone) { return zone->Object().tag == Tag::kKillZone; });
}

}  // namespace

Path StonePath(const RockController& stone, Flick flick, float waterHeight) {
  const RigidBody& body = *stone.Object().Get<RigidBody>();
  const float pitch = stone.verticalAngle + flick.strength * stone.depthAngleRange - stone.angleCorrection;
  const float impulse = Lerp(stone.minPower, stone.maxPower, flick.strength) * stone.CalculateWaterBasedMultiplier();
  const Vec3 velocity = LaunchDirection(flick.heading, std::max(pitch, stone.minVerticalAngle)) * impulse / body.mass;
  return Fly(stone.Object().Position(), velocity, body.drag, {}, waterHeight);
}

Flick FlickToward(const JumpHumanFlickJumpController& diver, Vec3 target) {
  return SolveDive(diver, diver.Object().Position(), target);
}

Path DivePath(const JumpHumanFlickJumpController& diver, Vec3 start, Vec3 target) {
  return FlyDiver(diver, start, DiveVelocity(diver, SolveDive(diver, start, target)), target.y);
}

Path RestOfDive(const JumpHumanFlickJumpController& diver, float waterHeight) {
  const Vec3 velocity = diver.Object().Get<RigidBody>()->Velocity();
  return FlyDiver(diver, diver.Object().Position(), velocity, waterHeight, Time::Since(diver.JumpStartTime()));
}

bool IsClear(const Path& path, float radius) { return !FirstTouch(path, radius); }

std::optional<Touch> FirstTouch(const Path& path, float radius) {
  for (const Vec3& point : path) {
    // Measured in a straight line from the start. With a radius of 2 m, points nearer than 5 m are
    // passed over, or the ledge underfoot would count as rock.
    if (Distance(point, path.front()) < kLedgeReach + radius) continue;
    if (TouchesKillZone(point, radius)) return Touch::kKillZone;
    if (Physics::IsAnyInSphere(point, radius, MaskOf(Layer::kGround), Triggers::Ignore)) return Touch::kRock;
  }
  return std::nullopt;
}
