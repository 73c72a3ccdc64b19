/*
 * Advances real and game time once a frame, then lets physics catch up in fixed steps. What is
 * left over becomes the blend.
 */
#include "engine/core/time.h"

#include "engine/core/math.h"

namespace {

constexpr float kMinPhysicsStep = 1e-4f;
constexpr float kMaxScale = 100;
constexpr double kRoundingSlack = 1e-7;  // Seconds; keeps a step that ends exactly on the frame from slipping past it.

}  // namespace

void Time::SetScale(float scale) { Current().scale = scale > 0 ? std::min(scale, kMaxScale) : 0; }

void Time::SetPhysicsStep(float seconds) { Current().physicsStep = std::max(kMinPhysicsStep, seconds); }

void Time::BeginFrame(float realSeconds) {
  ++frameCount;
  realDelta = realSeconds;
  realNow += realDelta;
  // Limited before it is scaled: at scale 2, a frame of one second moves the game by 2/3 s.
  delta = std::min(realSeconds, kMaxDelta) * scale;
  now += delta;
}

bool Time::BeginPhysicsStep() {
  // With `now` at 0.05 and steps of 0.02, physics stops at 0.04 and the blend is 0.5.
  isStepping = physicsNow + physicsStep <= now + kRoundingSlack;
  if (isStepping) physicsNow += physicsStep;
  return isStepping;
}

float Time::PhysicsBlend() const { return Clamp01(static_cast<float>(now - physicsNow) / physicsStep); }
