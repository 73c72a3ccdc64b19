/*
 * Turns contacts on this object into a timed debris effect. At start it logs problems in the setup
 * and makes a rigid body on the object kinematic, so that strikes do not push the cliff away.
 * `OnContact` filters by layer and then by force before `CreateImpactEffect` spawns the template.
 * The screen shake is a separate entry that contacts do not start.
 */
#include "presentation/effects/cliff_impact_effect.h"

#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "presentation/effects/impact_spawn.h"

namespace {

constexpr float kFullShakeForce = 20;
constexpr float kShakeDecayPerFrame = 0.9f;

void CheckCollider(const Collider& collider) {
  const std::string& name = collider.Object().name;
  Log::WarningIf(!collider.IsEnabled(), "⚠️ {}: {}が無効化されています", name, collider.TypeName());
  if (const auto* surface = dynamic_cast<const MeshCollider*>(&collider)) {
    Log::ErrorIf(!surface->mesh, "❌ {}: MeshColliderにメッシュが設定されていません", name);
    Log::WarningIf(!surface->IsEnabled(), "⚠️ {}: MeshColliderが無効化されています", name);
  }
}

}  // namespace

void CliffImpactEffect::OnStart() {
  CheckColliders();
  if (createEffectAutomatically) CheckMaterials();
  if (const Handle<RigidBody> body = Object().Get<RigidBody>()) body->SetKinematic(true);
}

void CliffImpactEffect::CheckColliders() const {
  const std::string& name = Object().name;
  const std::vector<Handle<Collider>> colliders = Object().GetAll<Collider>();
  for (const Handle<Collider> collider : colliders) CheckCollider(*collider);

  // `none_of` is true for an empty list, so the empty case has to be tested first to get its own
  // message.
  if (colliders.empty()) {
    Log::Error("❌ {}: Colliderコンポーネントが全く存在しません。崖衝突検出にはColliderが必要です。", name);
  } else if (std::ranges::none_of(colliders, [](Handle<Collider> collider) { return collider->IsEnabled(); })) {
    Log::Warning(
        "⚠️ {}: "
        "Colliderは存在しますが、すべて無効化されています。衝突検出が動作しません。",
        name);
  }
}

void CliffImpactEffect::CheckMaterials() const {
  Log::WarningIf(!debrisMaterial, "⚠️ {}: debrisMaterialを設定してください", Object().name);
  Log::WarningIf(!dustMaterial, "⚠️ {}: dustMaterialを設定してください", Object().name);
}

void CliffImpactEffect::OnContact(const Contact& contact) {
  if (!HasLayer(rockLayerMask, contact.other.Object().layer)) return;
  const Handle<RigidBody> body = contact.other.Body();
  // A body of mass 4 that meets the cliff at 3 metres a second gives 3 * 2 = 6 and passes the
  // default minimum of 5. A collider without a body counts as mass 1, so its speed alone decides.
  const float force = Length(contact.relativeVelocity) * (body ? std::sqrt(body->mass) : 1);
  // The contact's normal points into the cliff; the debris flies out of it.
  if (force >= minimumImpactForce) CreateImpactEffect(contact.point, -contact.normal, force);
}

void CliffImpactEffect::CreateImpactEffect(Vec3 position, Vec3 normal, float /*impactForce*/) {
  if (impactEffectPrefab) SpawnImpact(impactEffectPrefab, position, normal, "CliffImpact", effectDuration);
}

void CliffImpactEffect::TestImpactEffect() { CreateImpactEffect(Object().Position() + kUp * 2.0f, kUp, 0); }

void CliffImpactEffect::TriggerScreenShake(float impactForce) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || (preventShakeOverlap && isShaking)) return;
  // Strength grows in step with the force up to 20 and is capped there: with the default of 0.3, a
  // force of 10 shakes by up to 0.15 metres and a force of 40 by up to 0.3.
  const float intensity = shakeIntensity * Clamp01(impactForce / kFullShakeForce);
  Log::InfoIf(enableDebugLogs || showShakeDebugInfo, "📳 {}: screen shake {:.2f}", Object().name, intensity);
  StartRoutine(ShakeScreen(camera->Object(), intensity));
}

Routine CliffImpactEffect::ShakeScreen(Handle<SceneObject> camera, float intensity) {
  isShaking = true;
  const Vec3 rest = camera->Position();
  // Runs when the coroutine frame is torn down, whether or not the loop finished. Without it, an
  // interrupted shake would leave the camera off its place and `isShaking` set.
  const ScopeExit settle([this, camera, rest] {
    if (camera) camera->SetPosition(rest);
    isShaking = false;
  });
  for (float remaining = shakeDuration; remaining > 0 && camera; intensity *= kShakeDecayPerFrame) {
    // Each offset starts from `rest`, not from the last position, so the camera does not drift.
    // The strength shrinks per frame: after ten frames about 35 percent is left.
    camera->SetPosition(rest + Random::InsideUnitSphere() * intensity);
    remaining -= Time::Delta();
    co_await NextFrame();
  }
}
