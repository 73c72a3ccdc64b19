/*
 * Shakes the view by handing CameraManager a fresh random offset each frame, which FollowDiver
 * adds to the camera's smoothed position.
 */
#include "presentation/camera/camera_shake.h"

#include "engine/core/random.h"
#include "presentation/camera/camera_manager.h"

namespace {

void SetShakeOffset(Vec3 offset) {
  if (CameraManager::Instance) CameraManager::Instance->SetShakeOffset(offset);
}

}  // namespace

Vec3 Jolt(float reach) { return {Random::Range(-reach, reach), Random::Range(-reach, reach), 0}; }

Routine ShakeCamera(float intensity, float duration, Clock clock) {
  for (float elapsed = 0; elapsed < duration;) {
    // At an intensity of 0.4, halfway through, the reach is 0.2.
    SetShakeOffset(Jolt((1 - elapsed / duration) * intensity));
    elapsed += Time::Delta(clock);
    co_await NextFrame();
  }
  SetShakeOffset({});
}
