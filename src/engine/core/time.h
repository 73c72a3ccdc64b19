#pragma once

#include <cstdint>

#include "engine/core/subsystem.h"

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

/// Frame time, in seconds. Points in time are doubles, so that they stay exact over days of play.
class Time : public Subsystem<Time> {
 public:
  static constexpr float kBasePhysicsStep = 0.02f;
  static constexpr float kMaxDelta = 1.0f / 3;  ///< A longer frame moves the game no further than this.

  /// Game time since the launch; inside a physics step, the time of that step.
  static double Now() { return Current().isStepping ? Current().physicsNow : Current().now; }
  /// Game time that this frame covers; inside a physics step, the length of the step.
  static float Delta() { return Current().isStepping ? Current().physicsStep : Current().delta; }
  static double RealNow() { return Current().realNow; }
  static float RealDelta() { return Current().realDelta; }
  static double Now(Clock clock) { return clock == Clock::Game ? Now() : RealNow(); }
  static float Delta(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }
  static float Since(double gameTime) { return static_cast<float>(Now() - gameTime); }
  static int64_t FrameCount() { return Current().frameCount; }

  static float Scale() { return Current().scale; }
  static void SetScale(float scale);  ///< Holds from the next frame on.
  static float PhysicsStep() { return Current().physicsStep; }
  static void SetPhysicsStep(float seconds);

  // For the frame loop.
  void BeginFrame(float realSeconds);
  bool BeginPhysicsStep();  ///< False when the simulation has caught up with the frame.
  void EndPhysicsStep() { isStepping = false; }
  float PhysicsBlend() const;  ///< How far the frame lies past the last step, as a share of a step.

 private:
  double now = 0;
  double realNow = 0;
  double physicsNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  float physicsStep = kBasePhysicsStep;
  int64_t frameCount = 0;
  bool isStepping = false;
};
