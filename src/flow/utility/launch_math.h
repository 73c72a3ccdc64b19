#pragma once

// What throws and jumps have in common. A heading is a yaw in degrees: 0 is +Z, toward the sea, and 90 is +X.

#include "engine/core/math.h"
#include "engine/scene/handle.h"

class LevelManager;

/// The heading of a swipe: straight up the screen is 0, to the right 90.
inline float SwipeHeading(Vec2 swipe) { return 90 - std::atan2(swipe.y, swipe.x) * kRadToDeg; }

/// Pixels a second; 0 for a swipe that took no time.
inline float SwipeSpeed(Vec2 swipe, float seconds) { return seconds > 0 ? Length(swipe) / seconds : 0; }

/// The unit vector along a heading. A positive pitch points below the horizontal.
inline Vec3 LaunchDirection(float heading, float pitch = 0) { return Euler(pitch, heading, 0) * kForward; }

/// Weakens a launch as the water comes closer: `max` with the water at -44 m or lower, `min` at +5 m or higher. It is
/// `max` while the feature is off or no level is loaded. `logs` reports the computation.
float WaterLevelMultiplier(bool isEnabled, Handle<LevelManager> levelManager, float min, float max, bool logs = false);
