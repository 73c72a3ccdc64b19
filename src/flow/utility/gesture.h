#pragma once

// What the gestures of the throw, the jump and the steering have in common. Lengths are in screen pixels.

#include "engine/core/math.h"

class Camera;

/// A finger that moved no farther than this has not swiped.
inline constexpr float kStillFingerDistance = 20;

/// No throw or jump is read while one of these covers the game.
bool IsEconomyScreenOpen();

/// Shows for a moment how it is done, after a touch that did nothing.
void HintAtSwipe();
void HintAtPullingBack();  ///< The same, with the guide turned downward from now on.
void HideSwipeHint();

/// A drag as a share of the screen's width and height, times `gain`, each limited to -1..1.
Vec2 Deflection(Vec2 drag, float gain);
/// The direction on the screen from a point of the world to the pointer.
Vec2 TowardPointer(const Camera& camera, Vec3 from);

// The swipe trail under the pointer, if the scene has one.
void BeginSwipeTrail(float maxSeconds);
void UpdateSwipeTrail();
void EndSwipeTrail();
