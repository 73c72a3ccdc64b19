/*
 * Flips each live target between active and inactive when the object that enters yields
 * `Activator` as its collider; with `Once` set, `done` then blocks later entries.
 */
#include "presentation/decoration/on_trigger_activator.h"

#include "engine/physics/collider.h"

namespace {

std::string Describe(Handle<Collider> collider) {
  return collider ? fmt::format("{} ({})", collider->Object().name, collider->TypeName()) : "";
}

}  // namespace

void OnTriggerActivator::OnTriggerEnter(Collider& other) {
  Log::Info("{} y luego {}", Describe(other), Describe(Activator));
  if (done || other.Object().Get<Collider>() != Activator) return;
  for (const Handle<SceneObject> target : TargetGO) {
    if (target) target->SetActive(!target->IsActive());
  }
  done = Once;
}
