/*
 * Moves a component through creation, enabling and death. RefreshLiveness compares the flags with
 * isLive and calls OnEnable or OnDisable only on a change. Flags are set before the callbacks run,
 * so a callback that calls back in here finds the new state.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  RefreshLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (isDying || !object->IsActive()) return {};
  return Scene::Current().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Scene::Current().routines.StopAll(*this); }

void Component::Destroy() { Scene::Current().doomedComponents.emplace_back(this); }

void Component::DestroyNow() { Scene::Current().Remove(*this); }

void Component::Create() {
  if (isCreated || isDying || !object->IsActive()) return;
  isCreated = true;
  Scene::Guarded(*this, "OnCreate", [this] { OnCreate(); });
}

void Component::RefreshLiveness() {
  const bool shouldBeLive = isCreated && isEnabled && !isDying && object->IsActive();
  if (isLive == shouldBeLive) return;
  isLive = shouldBeLive;
  if (isLive) {
    // One disabled and enabled again before its start is queued twice; RunPendingStarts skips the
    // second entry through hasStarted.
    if (!hasStarted) Scene::Current().pendingStarts.emplace_back(this);
    Scene::Guarded(*this, "OnEnable", [this] { OnEnable(); });
  } else {
    Scene::Guarded(*this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::Die() {
  if (isDying) return;
  isDying = true;
  StopAllRoutines();
  // With isDying already set this ends liveness, so OnDisable comes before OnDestroy.
  RefreshLiveness();
  if (isCreated) Scene::Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
}
