// Predicts a flight step by step, as the simulation will fly it, and searches for the launch that hits a target.

#include "diver/aiming/parabolic_jump_trajectory.h"
#include "diver/downward_pull.h"
#include "engine/physics/physics.h"
#include "flow/levels/level_table.h"

namespace {

using Trajectory = ParabolicJumpTrajectory;

// Ends a flight that never comes down. With a step of 0.02 s this would be 20 s.
constexpr int kMaxSteps = 1000;
constexpr int kMaxSearchRounds = 20;
constexpr float kLandingTolerance = 0.5f;  // Metres.
constexpr float kSlowestTrial = 0.5f;      // Times the drag-free guess.
constexpr float kFastestTrial = 3;
constexpr float kMinFallbackSpeed = 10;  // For a target too high to be reached.
constexpr float kMaxFallbackSpeed = 30;
constexpr float kMinCastLength = 0.001f;

// Both the search and the drawn path step through this class, so they agree on where a launch
// leads.
class PredictedFlight {
 public:
  Vec3 position;

  PredictedFlight(Vec3 start, Vec3 launchVelocity) : position(start), velocity(launchVelocity) {}

  void Step() {
    const Vec3 pull = isPulled ? kPull.At(time, velocity) / Trajectory::MASS : Vec3();
    // Velocity changes before position, and drag divides by 1 or more, so it can slow the flight
    // but never reverse it. Changing this order or formula moves every predicted landing.
    velocity = (velocity + (gravity + pull) * step) / (1 + Trajectory::RIGIDBODY_DRAG * step);
    position += velocity * step;
    time += step;
  }

 private:
  static constexpr DownwardPull kPull{Trajectory::DOWNWARD_ACCEL_DELAY, Trajectory::DOWNWARD_ACCEL_FORCE,
                                      Trajectory::DOWNWARD_ACCEL_DIRECTION_BLEND,
                                      Trajectory::DOWNWARD_ACCEL_RAMP_UP_TIME};

  Vec3 velocity;
  float time = 0;
  const float step = Trajectory::SimulationTimeStep();
  const Vec3 gravity = kDown * Trajectory::Gravity();
  // Read once, so the setting holds for the whole flight.
  const bool isPulled = TableEnables(&LevelTable::enableDownwardAcceleration);
};

std::optional<RayHit> FirstHitBetween(Vec3 from, Vec3 to, LayerMask layers) {
  const float length = Distance(from, to);
  // Too short a segment has no usable direction, and a length of 0 would divide by zero below.
  if (length <= kMinCastLength) return {};
  return Physics::CastRay({from, (to - from) / length}, length, layers);
}

}  // namespace

float ParabolicJumpTrajectory::Gravity() { return std::abs(Physics::Gravity().y); }

Vec3 ParabolicJumpTrajectory::SolveLaunch(Vec3 start, Vec3 target, float power) {
  const float sine = std::sin(DEFAULT_JUMP_ANGLE * kDegToRad);
  const float cosine = std::cos(DEFAULT_JUMP_ANGLE * kDegToRad);
  const Vec3 direction = HorizontalDirection(target - start);
  const float distance = Length(Horizontal(target - start));

  // How far the target lies below the line of the launch. No speed reaches one on or above it.
  const float clearance = distance + start.y - target.y;
  // At 45 degrees the launch line rises 1 m per metre. A target 10 m away and 12 m up has a
  // clearance of -2, so the speed comes from power alone.
  if (clearance <= 0) return (direction * cosine + kUp * sine) * Lerp(kMinFallbackSpeed, kMaxFallbackSpeed, power);

  // From y = x - g * x² / v², which holds only at 45 degrees. For 20 m out and 20 m down with g =
  // 9.81, it is 20 * sqrt(9.81 / 40), about 9.9 m/s.
  const float dragFreeSpeed = distance * std::sqrt(Gravity() / clearance);
  return CalculateInitialVelocityWithDrag(start, target, direction, dragFreeSpeed, sine, cosine);
}

Vec3 ParabolicJumpTrajectory::CalculateInitialVelocityWithDrag(Vec3 start, Vec3 target, Vec3 horizontalDir,
                                                               float v0Initial, float sinAlpha, float cosAlpha) {
  const Vec3 direction = horizontalDir * cosAlpha + kUp * sinAlpha;
  const float distance = Length(Horizontal(target - start));
  float tooSlow = v0Initial * kSlowestTrial;
  float tooFast = v0Initial * kFastestTrial;
  float speed = v0Initial;

  // Halves the bracket each round, relying on faster launches landing farther. A guess of 10 is
  // bracketed by 5 and 30, so if it falls short, 20 is tried next. When the rounds run out, the
  // last midpoint is used.
  for (int round = 0; round < kMaxSearchRounds; ++round) {
    // Obstacles are ignored here, so one in the way does not make the search throw harder.
    const Vec3 landing = SimulateLandingPosition(start, direction * speed, target.y);
    const float overshoot = Length(Horizontal(landing - start)) - distance;
    if (std::abs(overshoot) < kLandingTolerance) break;

    (overshoot < 0 ? tooSlow : tooFast) = speed;
    speed = (tooSlow + tooFast) / 2;
  }
  return direction * speed;
}

Vec3 ParabolicJumpTrajectory::SimulateLandingPosition(Vec3 start, Vec3 velocity, float targetY) {
  PredictedFlight flight(start, velocity);
  for (int step = 0; step < kMaxSteps; ++step) {
    flight.Step();
    if (flight.position.y <= targetY) break;
  }
  // Not interpolated back to targetY, so it may lie up to one step past it.
  return flight.position;
}

const std::vector<Vec3>& ParabolicJumpTrajectory::SimulateTrajectoryPhysics(Vec3 position, Vec3 velocity) {
  const float waterHeight = WaterHeight();
  PredictedFlight flight(position, velocity);
  // A start at or below the water skips the loop and leaves this single point.
  path.assign(1, position);

  for (int step = 0; step < kMaxSteps && path.back().y > waterHeight; ++step) {
    flight.Step();
    if (const std::optional<RayHit> hit = FirstHitBetween(path.back(), flight.position, trajectoryCollisionMask)) {
      path.push_back(hit->point);
      break;
    }
    // Only the height is clamped. Reaching the water exactly also ends the loop.
    path.push_back(WithY(flight.position, std::max(flight.position.y, waterHeight)));
  }
  return path;
}
