#include "diver/jump_human_kill_zone_detector.h"

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "flow/game_manager.h"
#include "flow/scene_contract.h"

namespace {

constexpr float kSearchRadius = 1000;

bool IsKillZone(const Collider& collider) { return collider.Object().tag == Tag::kKillZone; }

}  // namespace

void JumpHumanKillZoneDetector::OnEnable() {
  hasTriggeredFailed = false;
  if (!IsNpc() && IsInsideKillZone()) ReportKillZone();
}

void JumpHumanKillZoneDetector::OnTriggerEnter(Collider& other) {
  if (!IsNpc() && IsKillZone(other) && IsBodyAt(other)) ReportKillZone();
}

void JumpHumanKillZoneDetector::OnContact(const Contact& contact) {
  if (!IsNpc() && IsKillZone(contact.other)) ReportKillZone();
}

bool JumpHumanKillZoneDetector::IsNpc() const { return Object().tag == Tag::kNpc; }

// The entry may be that of a sensor on the same object, such as the risky-dive detector's sphere, which reaches metres
// out from the body: a diver who only passes near a kill zone has not entered it.
bool JumpHumanKillZoneDetector::IsBodyAt(const Collider& zone) const {
  const Bounds reach = zone.WorldBounds();
  return std::ranges::any_of(Object().GetAll<Collider>(), [&reach](Handle<Collider> own) {
    return own->IsEnabled() && !own->isTrigger && own->WorldBounds().Overlaps(reach);
  });
}

bool JumpHumanKillZoneDetector::IsInsideKillZone() const {
  const Vec3 position = Object().Position();
  return std::ranges::any_of(Physics::CollidersInSphere(position, kSearchRadius), [position](Handle<Collider> near) {
    return IsKillZone(*near) && near->WorldBounds().Contains(position);
  });
}

void JumpHumanKillZoneDetector::ReportKillZone() {
  if (hasTriggeredFailed || (GameManager::Instance && GameManager::Instance->IsLevelComplete())) return;

  hasTriggeredFailed = true;
  Log::InfoIf(showDebugLogs, "[korvane] [キルゾーン検知] {}がキルゾーンに侵入", Object().name);
  if (!GameManager::Instance) return Log::Error("[korvane] [キルゾーン検知] GameManager.Instanceが見つかりません");
  GameManager::Instance->OnGameOver(/*isWaterLandingFailed=*/false);
}
