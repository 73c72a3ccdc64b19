#include "diver/jump_human_kill_zone_detector.h"

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "flow/game_manager.h"
#include "flow/scene_contract.h"

namespace {

constexpr float kSearchRadius = 1000;

bool IsKillZone(const Collider& collider) { return collider.Object().tag == Tag::kKillZone; }

bool Contains(const Bounds& box, Vec3 point) { return glm::clamp(point, box.min, box.max) == point; }

}  // namespace

void JumpHumanKillZoneDetector::OnEnable() {
  hasTriggeredFailed = false;
  if (!IsNpc() && IsInsideKillZone()) ReportKillZone();
}

void JumpHumanKillZoneDetector::OnTriggerEnter(Collider& other) {
  if (!IsNpc() && IsKillZone(other)) ReportKillZone();
}

void JumpHumanKillZoneDetector::OnContact(const Contact& contact) { OnTriggerEnter(contact.other); }

bool JumpHumanKillZoneDetector::IsNpc() const { return Object().tag == Tag::kNpc; }

bool JumpHumanKillZoneDetector::IsInsideKillZone() const {
  const Vec3 position = Object().Position();
  return std::ranges::any_of(Physics::CollidersInSphere(position, kSearchRadius), [position](Handle<Collider> near) {
    return IsKillZone(*near) && Contains(near->WorldBounds(), position);
  });
}

void JumpHumanKillZoneDetector::ReportKillZone() {
  if (hasTriggeredFailed || (GameManager::Instance && GameManager::Instance->IsLevelComplete())) return;

  hasTriggeredFailed = true;
  Log::InfoIf(showDebugLogs, "[korvane] [キルゾーン検知] {}がキルゾーンに侵入", Object().name);
  if (!GameManager::Instance) return Log::Error("[korvane] [キルゾーン検知] GameManager.Instanceが見つかりません");
  GameManager::Instance->OnGameOver(/*isWaterLandingFailed=*/false);
}
