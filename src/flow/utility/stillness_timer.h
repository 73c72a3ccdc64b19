#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"

/// Measures how long a body has lain still: slow in every frame, and hardly moved at every check of its position.
class StillnessTimer {
 public:
  struct Limits {
    float speed;          ///< Metres a second.
    float distance;       ///< Metres between two checks.
    float checkInterval;  ///< Seconds.
  };

  void Restart(Vec3 position) {
    stuckTimer = 0;
    RecordCheck(position);
  }

  /// Once a frame. False when the body is moving, which starts the count over.
  bool Observe(Vec3 position, float speed, const Limits& limits) {
    bool isStill = speed <= limits.speed;
    if (Time::Since(lastPositionCheckTime) >= limits.checkInterval) {
      isStill = isStill && MovedSinceCheck(position) <= limits.distance;
      RecordCheck(position);
    }
    stuckTimer = isStill ? stuckTimer + Time::Delta() : 0;
    return isStill;
  }

  float Seconds() const { return stuckTimer; }
  float MovedSinceCheck(Vec3 position) const { return Distance(position, lastPosition); }

 private:
  void RecordCheck(Vec3 position) {
    lastPosition = position;
    lastPositionCheckTime = Time::Now();
  }

  float stuckTimer = 0;
  Vec3 lastPosition;
  double lastPositionCheckTime = 0;
};
