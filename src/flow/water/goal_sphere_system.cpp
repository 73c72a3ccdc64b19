/*
 * Creates pairs of trigger spheres and decides the attempt from what touches them. The detectors
 * on the spheres report a touch; the outer one opens a timed window, and either the inner touch or
 * the end of the window completes the judgement, which records the result, informs the camera,
 * effect and game managers and removes the spheres. Failures come in through `NotifyFailure`,
 * which holds back while a window is open. The result is static and guards nearly every entry
 * point, so it has to be reset before another attempt can be judged.
 */
#include "flow/water/goal_sphere_system.h"

#include "diver/jump_human_controller.h"
#include "engine/render/modelling/primitives.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/game_manager.h"
#include "flow/stage_cleanup_manager.h"
#include "flow/water/goal_sphere_detectors.h"
#include "flow/water/marker_lists.h"
#include "interface/ui_manager.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/water_flash_effect.h"

namespace {

/// Long enough for a diver who touched the goal to reach the water below it.
constexpr float kCameraSwitchDelay = 0.05f;

void HideJumpArrow() {
  if (UIManager::Instance) UIManager::Instance->HideJumpDirectionArrow();
}

/// A stuck rock, a kill zone or a tap ends an attempt without this system's knowing.
bool IsAttemptOver() { return GameManager::Instance && GameManager::Instance->IsAttemptOver(); }

}  // namespace

// The result

void GoalSphereSystem::ResetGameResult() {
  *result = {};
  // The result can be reset without a system in the scene. If there is one, its window must end
  // too, or the pending wait would later complete and decide the new attempt.
  if (const auto system = Scene::Find<GoalSphereSystem>()) system->EndJudgment();
}

void GoalSphereSystem::NotifyFailure(bool isWaterLanding) {
  if (IsGameResultDecided()) return;
  // A rock that lands during the window resets the state, but the diver has still reached the goal.
  const auto system = Scene::Find<GoalSphereSystem>();
  if (system && (system->IsJudgmentInProgress() || system->perfectWait.IsRunning())) {
    return Log::InfoIf(system->enableDebugLogs,
                       "[korvane] [Failed判定スキップ] Perfect判定進行中のため{}Failed判定をスキップ",
                       isWaterLanding ? "水面接触" : "崖衝突");
  }
  if (isWaterLanding) SetPlayerInWater();
  // Set before the managers are told, so that a second notification, even one raised while they
  // react, returns at the first check.
  result->isGameResultDecided = true;
  if (CameraManager::Instance) CameraManager::Instance->StopFollowingJumpHuman();
  if (GameManager::Instance) GameManager::Instance->OnGameOver(isWaterLanding);
}

// The spheres

void GoalSphereSystem::CreateGoalSphere(Vec3 position, bool isFromNPC) {
  if (IsGameResultDecided()) return;
  // With the defaults the inner sphere is 2.5 * 0.5 = 1.25 m wide, so its surface lies 0.625 m
  // inside the outer one.
  const float perfectScale = goalSphereScale * perfectSphereScaleRatio;
  currentGoalSphere = CreateSphere("GoalSphere", position, goalSphereScale, showGoalSphere, debugSphereColor);
  currentGoalSphere->Add<GoalSphereDetector>().Initialize(this);
  currentPerfectSphere = CreateSphere("PerfectSphere", position, perfectScale, showPerfectSphere, perfectSphereColor);
  currentPerfectSphere->Add<PerfectSphereDetector>().Initialize(this);

  // Earlier pairs stay in place and can still be touched; the current handles just move on to the
  // newest pair.
  activeGoalSpheres.push_back(currentGoalSphere);
  activePerfectSpheres.push_back(currentPerfectSphere);
  if (isFromNPC) {
    npcGoalSpheres.push_back(currentGoalSphere);
    npcPerfectSpheres.push_back(currentPerfectSphere);
  }
  // Lets the new pair be touched, but does not stop a window that is already running.
  currentJudgmentState = GoalJudgmentState::None;
  if (goalSphereLifetime > 0) StartRoutine(DestroyAfterLifetime());
  Log::InfoIf(enableDebugLogs, "[korvane] [ゴール] 生成: {}, NPC: {}", position, isFromNPC);
}

SceneObject& GoalSphereSystem::CreateSphere(std::string_view kind, Vec3 position, float scale, bool isVisible,
                                            Color color) const {
  SceneObject& sphere = ::CreateSphere(fmt::format("{}_{:.1f}", kind, Time::Now()));
  sphere.SetPosition(position);
  sphere.SetLocalScale(Vec3(scale));
  sphere.layer = goalSphereLayer;
  // A trigger lets the diver pass through the outer sphere to the inner one, and raises the enter
  // event that the detectors wait for.
  sphere.Get<Collider>()->isTrigger = true;

  MeshRenderer& renderer = *sphere.Get<MeshRenderer>();
  renderer.SetEnabled(isVisible);
  if (isVisible) {
    if (goalSphereMaterial) renderer.material = goalSphereMaterial;
    // The colour comes after the assignment above, which would otherwise replace the material that
    // carries it.
    renderer.OwnMaterial()->SetMainColor(color);
  }
  RegisterForCleanup(sphere, kind);
  return sphere;
}

Routine GoalSphereSystem::DestroyAfterLifetime() {
  co_await WaitSeconds(goalSphereLifetime);
  // Checked after the wait, because the spheres may have gone or the result may have been decided
  // in the meantime.
  if (HasGoalSphere() && !IsGameResultDecided()) DestroyGoalSphere();
}

void GoalSphereSystem::DestroyGoalSphere() {
  EndJudgment();
  DestroyAll(activeGoalSpheres);
  DestroyAll(activePerfectSpheres);
  // These spheres were destroyed through the active lists, which also hold them, so clearing the
  // handles is enough.
  npcGoalSpheres.clear();
  npcPerfectSpheres.clear();
  currentGoalSphere = currentPerfectSphere = nullptr;
}

// The judgement

bool GoalSphereSystem::IsJudgmentInProgress() const {
  return currentJudgmentState == GoalJudgmentState::Normal || currentJudgmentState == GoalJudgmentState::WaitingPerfect;
}

bool GoalSphereSystem::IsValidPlayer(const Collider& collider) const {
  // A configured tag decides alone. The walking controller is consulted, on the collider's object
  // and its parents, just when the tag is empty.
  if (!playerTag.empty()) return collider.Object().tag == playerTag;
  const auto walker = collider.Object().GetInParents<JumpHumanController>();
  return walker && walker->IsActive();
}

void GoalSphereSystem::OnPlayerReachedGoal(Collider& player) {
  if (IsGameResultDecided() || IsAttemptOver()) return LogIgnored(player, "結果確定済み");
  // Admits one touch per window, so a body with several colliders does not restart it.
  if (currentJudgmentState != GoalJudgmentState::None) return LogIgnored(player, "接触済み");
  if (!IsValidPlayer(player)) return LogIgnored(player, "プレイヤー以外");
  currentJudgmentState = GoalJudgmentState::Normal;
  HideJumpArrow();
  // A pair created during a window resets the state, so a second touch can get here with the old
  // wait still running. Unstopped, both waits would complete a judgement.
  perfectWait.Stop();
  perfectWait = StartRoutine(WaitForPerfect());
}

void GoalSphereSystem::OnPlayerReachedPerfectGoal(Collider& player) {
  // The inner sphere counts only after the outer one has opened the window; an inner touch at any
  // other time is dropped.
  if (currentJudgmentState != GoalJudgmentState::WaitingPerfect) return LogIgnored(player, "Perfect待機外");
  if (!IsValidPlayer(player)) return LogIgnored(player, "プレイヤー以外");
  // Must precede the completion, or the wait could run out as well and report a plain clear after
  // the perfect one.
  perfectWait.Stop();
  HideJumpArrow();
  CompleteJudgment(/*isPerfect=*/true);
}

Routine GoalSphereSystem::WaitForPerfect() {
  currentJudgmentState = GoalJudgmentState::WaitingPerfect;
  Log::InfoIf(enableDebugLogs, "[korvane] [ゴール] Perfect待機開始: {}秒", perfectWaitTime);
  co_await WaitSeconds(perfectWaitTime);
  CompleteJudgment(/*isPerfect=*/false);
}

void GoalSphereSystem::CompleteJudgment(bool isPerfect) {
  // The attempt may have ended by another path during the window. The judgement is then dropped
  // without recording a result.
  if (IsAttemptOver()) return EndJudgment();
  Log::InfoIf(enableDebugLogs, "[korvane] [ゴール] 判定完了: {}", isPerfect ? "Perfect" : "Complete");
  currentJudgmentState = isPerfect ? GoalJudgmentState::Perfect : GoalJudgmentState::Complete;
  // Recorded before the calls below, so that a failure reported from now on is ignored.
  result->isGameResultDecided = result->isPlayerAtGoal = true;
  StartRoutine(SwitchCameraAfterJudgment());
  if (WaterFlashEffect::Instance) WaterFlashEffect::Instance->PlayBubbleEffect();
  if (GameManager::Instance) GameManager::Instance->OnLevelComplete(isPerfect);
  // Also puts the state back to `None`, so `Perfect` and `Complete` last no longer than this
  // method. The outcome lives on in the static result.
  DestroyGoalSphere();
}

Routine GoalSphereSystem::SwitchCameraAfterJudgment() {
  co_await WaitSeconds(kCameraSwitchDelay);
  if (!CameraManager::Instance) co_return;
  // The water flag is read after the delay, not when the routine starts, so a diver who enters the
  // water in between still gets the underwater camera.
  if (result->isPlayerInWater && playerObject) {
    CameraManager::Instance->SwitchToUnderwaterCamera(playerObject);
  } else {
    CameraManager::Instance->StopFollowingJumpHuman();
  }
}

void GoalSphereSystem::EndJudgment() {
  perfectWait.Stop();
  currentJudgmentState = GoalJudgmentState::None;
}

void GoalSphereSystem::LogIgnored(const Collider& collider, std::string_view reason) const {
  Log::InfoIf(enableDebugLogs, "[korvane] [ゴール] 接触を無視 ({}): {} [{}]", reason, collider.Object().name,
              collider.Object().tag);
}

void GoalSphereSystem::DebugStatus() const {
  // The count is of handles, including those whose spheres were already destroyed elsewhere.
  Log::Info("[korvane] [ゴール] spheres: {}, state: {}, decided: {}, atGoal: {}, inWater: {}", activeGoalSpheres.size(),
            static_cast<int>(currentJudgmentState), result->isGameResultDecided, result->isPlayerAtGoal,
            result->isPlayerInWater);
}

// Extensions

bool GoalSphereSystemExtensions::IsPlayerInsideAnyGoalSphere(Handle<GoalSphereSystem> system, Vec3 playerPosition) {
  return system && std::ranges::any_of(system->activeGoalSpheres, [&](Handle<SceneObject> sphere) {
           // Half the scale is the radius: with the default 2.5, a point up to 1.25 m from the
           // centre is inside. The present setting is used for every sphere, whatever its size at
           // creation.
           return sphere && Distance(sphere->Position(), playerPosition) <= system->goalSphereScale / 2;
         });
}

void GoalSphereSystemExtensions::ClearNPCMarkers(Handle<GoalSphereSystem> system) {
  if (!system) return;
  // Spheres that did not come from an NPC stay, and a judgement in progress goes on.
  DestroySubset(system->npcGoalSpheres, system->activeGoalSpheres);
  DestroySubset(system->npcPerfectSpheres, system->activePerfectSpheres);
}

std::optional<Vec3> GoalSphereSystemExtensions::GetLatestNPCGoalSpherePosition(Handle<GoalSphereSystem> system) {
  // New spheres are appended, so the last is the latest. If that one has been destroyed there is
  // no answer, even when older ones remain.
  if (!system || system->npcGoalSpheres.empty() || !system->npcGoalSpheres.back()) return std::nullopt;
  return system->npcGoalSpheres.back()->Position();
}

std::optional<Vec3> GoalSphereSystemExtensions::GetNearestNPCGoalSpherePosition(Handle<GoalSphereSystem> system,
                                                                                Vec3 npcPosition) {
  std::optional<Vec3> nearest;
  if (!system) return nearest;
  for (const Handle<SceneObject> sphere : system->npcGoalSpheres) {
    if (!sphere) continue;
    const Vec3 position = sphere->Position();
    // The strict comparison keeps the sphere created earlier when two are equally near.
    if (!nearest || Distance(position, npcPosition) < Distance(*nearest, npcPosition)) nearest = position;
  }
  return nearest;
}
