// The player is two figures: a thrower until the rock is on its way, then a diver until the attempt ends.

#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/jump_human_kill_zone_detector.h"
#include "diver/jump_human_stuck_detector.h"
#include "diver/jump_trigger_system.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "flow/levels/level_table.h"
#include "flow/stage_cleanup_manager.h"
#include "flow/water/goal_sphere_system.h"
#include "flow/water/water_splash.h"
#include "presentation/camera/camera_manager.h"
#include "throwing/jump_human_throw_controller.h"

namespace {

bool IsCameraInIntro() {
  const Handle<CameraManager> camera = CameraManager::Instance;
  // A camera that has not started yet counts as still in its intro. With no camera there is
  // nothing to wait for, and the answer is false.
  return camera && (!camera->HasStarted() || camera->IsSwitching());
}

/// False when the diver has no rigid body.
bool HoldStill(const SceneObject& diver) {
  const auto body = diver.Get<RigidBody>();
  if (!body) return false;
  body->SetKinematic(true);
  body->useGravity = false;
  return true;
}

void SetJumpEnabled(Handle<SceneObject> diver, bool enabled) {
  // An empty diver is accepted, so callers need not check. The controller and its flick input are
  // switched together and cannot drift apart.
  const auto jump = diver ? diver->Get<JumpHumanFlickJumpController>() : nullptr;
  if (!jump) return;
  jump->SetEnabled(enabled);
  jump->enableFlickInput = enabled;
}

void DestroyStrayRagdolls() {
  // The walk uses a copy, because destroying a root changes the scene's own list. The handle is
  // checked since an earlier destruction may have taken this root too.
  for (const Handle<SceneObject> root : std::vector(Scene::Roots())) {
    if (root && root->IsActive() && root->name.find("JumpHumanRagdoll") != std::string::npos) root->DestroyNow();
  }
}

}  // namespace

// Preparation

void WaterSplash::PrepareFigures() {
  // A diver placed in the scene is used for the first attempt even when a template is set. The
  // template then takes over at the first reset.
  if (!jumpHumanObject && jumpHumanPrefab) MakeDiver(std::nullopt);
  Log::WarningIf(!jumpHumanObject,
                 "[korvane] [JumpHuman初期化] jumpHumanObjectとjumpHumanPrefabの両方が未設定です。"
                 "JumpHuman機能を使用する場合はInspectorで設定してください。");
  IntroduceDiver();

  if (!jumpHumanThrowPrefab) return;
  SceneObject& thrower = Scene::Instantiate(jumpHumanThrowPrefab);
  thrower.name = "JumpHumaThrow";
  thrower.SetActive(true);
  if (const auto controller = thrower.Get<JumpHumanThrowController>()) controller->ResetToInitialPosition();
}

void WaterSplash::MakeDiver(const std::optional<Pose>& pose) {
  // The diver is made inactive, so that its name and pose are set before its components first
  // wake.
  jumpHumanObject = Scene::Instantiate(jumpHumanPrefab, {.active = false});
  jumpHumanObject->name = "JumpHuman";
  // Without a pose it keeps the one it was created with.
  if (pose) jumpHumanObject->SetPose(pose->position, pose->rotation);
  Log::InfoIf(showJumpHumanDebug, "[korvane] [JumpHuman] 生成: {}", jumpHumanObject->Position());
}

/// The goal system follows the current diver, unless it was given an object that outlives the attempt.
void WaterSplash::IntroduceDiver() const {
  if (goalSphereSystem && !goalSphereSystem->playerObject) goalSphereSystem->playerObject = jumpHumanObject;
}

void WaterSplash::SaveStandPose() const {
  // The pose is kept for the whole launch and shared between instances. Only the first one is
  // saved, so a stand that has moved since cannot overwrite it.
  if (!playerStandObject || playerStandInitialPose->has_value()) return;
  *playerStandInitialPose = Pose{playerStandObject->Position(), playerStandObject->Rotation()};
}

// From the thrower to the diver

void WaterSplash::StartJumpHumanActivation() {
  if (hasJumpHumanSwitched) return LogFigures("切り替え済みのためスキップ");
  if (!jumpHumanObject) {
    return Log::Warning("[korvane] JumpHumanオブジェクトが設定されていません！Inspectorで設定してください。");
  }
  // The flag is set before the delay, not after it, so a second rock landing during the wait
  // cannot start another handover. `ResetPlayerToStand` clears it.
  hasJumpHumanSwitched = true;
  // The handle is kept so that a reset during the delay can stop the handover.
  handOver = StartRoutine(ActivateDiver(jumpHumanActivationDelay));
  RegisterForCleanup(handOver, "DelayedJumpHumanActivation");
}

Routine WaterSplash::ActivateDiver(float delay) {
  co_await WaitSeconds(delay);
  // The diver was there when the wait began, but may have been destroyed during it.
  if (!jumpHumanObject) {
    Log::ErrorIf(enableDebugLogs, "[korvane] [JumpHuman] アクティブ化失敗: JumpHumanオブジェクトがnull");
    co_return;
  }
  // The thrower goes before the diver appears, so the two are not shown together. Control comes
  // last, once the diver is active.
  HideThrowFigures();
  Log::WarningIf(enableDebugLogs && enablePlayerSwitch && !playerStandObject,
                 "[korvane] [プレイヤー切り替え] playerStandObjectが未設定です");
  ShowDiver();
  GiveDiverControl();
  LogFigures("アクティブ化完了");
}

void WaterSplash::HideThrowFigures() const {
  if (JumpHumanThrowController::Instance) JumpHumanThrowController::Instance->Hide();
  if (enablePlayerSwitch && playerStandObject) playerStandObject->SetActive(false);
}

void WaterSplash::ShowDiver() const {
  SceneObject& diver = *jumpHumanObject;
  // The body is held before the object wakes, so that gravity cannot pull the diver off its place.
  HoldStill(diver);
  // The diver takes over the direction the thrower was facing. Without a thrower it keeps its own.
  if (const auto thrower = JumpHumanThrowController::Instance) diver.SetRotation(thrower->Object().Rotation());
  diver.SetActive(true);
  // Again, in case one of its components let go of the body on waking.
  if (!HoldStill(diver)) Log::WarningIf(enableDebugLogs, "[korvane] [JumpHuman] Rigidbodyが見つかりません");
}

void WaterSplash::GiveDiverControl() const {
  if (const auto jump = jumpHumanObject->Get<JumpHumanFlickJumpController>()) {
    jump->EnableFlickInput();
    // The camera stops waiting only when there is a controller that can take the jump.
    if (CameraManager::Instance) CameraManager::Instance->StopWaitingForJumpInput();
  } else {
    Log::WarningIf(enableDebugLogs, "[korvane] [JumpHuman] JumpHumanFlickJumpControllerが見つかりません");
  }
  if (const auto walker = jumpHumanObject->Get<JumpHumanController>()) {
    walker->SetActive(true);
    walker->UnblockInput();
  } else {
    Log::WarningIf(enableDebugLogs, "[korvane] [JumpHuman] JumpHumanControllerが見つかりません: {}",
                   jumpHumanObject->name);
  }
}

// Levels without a throw

void WaterSplash::ReinitializeSkipThrowMode() {
  // On a level with a throw this does nothing, so it can be called without asking first.
  if (TableEnables(&LevelTable::skipThrow) && enableJumpHumanActivation) StartRoutine(StartWithoutThrow());
}

Routine WaterSplash::StartWithoutThrow() {
  HideThrowFigures();
  if (jumpHumanObject) {
    jumpHumanObject->SetActive(true);
    if (const auto body = jumpHumanObject->Get<RigidBody>()) body->Halt();
  }
  // The jump stays off while the camera is in its intro, so that a flick made then does not launch
  // the diver.
  SetJumpEnabled(jumpHumanObject, false);
  while (IsCameraInIntro()) co_await NextFrame();

  // The intro can last many frames, and the diver may be gone by its end.
  if (!jumpHumanObject) co_return;
  if (CameraManager::Instance) CameraManager::Instance->StartFollowingJumpHuman(jumpHumanObject);
  SetJumpEnabled(jumpHumanObject, true);
  // Set only when the diver is ready, so `HasJumpHumanSwitched` still answers false during the
  // intro. From here on `StartJumpHumanActivation` is skipped.
  hasJumpHumanSwitched = true;
  Log::InfoIf(enableDebugLogs, "[korvane] [投擲スキップ] JumpHuman準備完了");
}

// Back to the stand

void WaterSplash::ResetPlayerToStand() {
  handOver.Stop();  // One may have begun since the stage was cleaned.
  hasJumpHumanSwitched = false;
  // With the switch off, the pending handover and its flag are all that is undone. Markers, goal
  // and figures stay as they are.
  if (!enablePlayerSwitch) return;

  ClearAllLandingMarkers();
  ClearAllRings();
  if (goalSphereSystem) goalSphereSystem->DestroyGoalSphere();
  if (jumpHumanObject) ResetDiver();
  ShowThrowFigures();
  if (CameraManager::Instance) CameraManager::Instance->StopFollowingJumpHuman();
  LogFigures("リセット完了");
}

void WaterSplash::ResetDiver() {
  // The attempt is ended while the old diver still exists, since a rebuild destroys it together
  // with this controller.
  if (const auto jump = jumpHumanObject->Get<JumpHumanFlickJumpController>()) jump->EndAttempt();
  DestroyStrayRagdolls();
  if (jumpHumanPrefab) {
    RebuildDiver();
  } else {
    ResetDiverInPlace();
  }
  // Both ways end with an inactive diver, waiting for the next handover. After a rebuild the
  // handle already names the new one.
  jumpHumanObject->SetActive(false);
}

void WaterSplash::RebuildDiver() {
  const auto walker = jumpHumanObject->Get<JumpHumanController>();
  // The pose has to be read before the old diver goes. A walker supplies the pose it started from,
  // so a dive that ended at the bottom does not move the next start. Without one, the new diver
  // stands where the old one was.
  const Pose pose = walker ? Pose{walker->InitialPosition(), walker->InitialRotation()}
                           : Pose{jumpHumanObject->Position(), jumpHumanObject->Rotation()};
  // The old diver must be gone at once: `IntroduceDiver` fills the goal system's handle only when
  // it is empty, and a handle to a diver that still exists would keep the new one out.
  jumpHumanObject->DestroyNow();
  MakeDiver(pose);
  IntroduceDiver();
}

void WaterSplash::ResetDiverInPlace() const {
  const SceneObject& diver = *jumpHumanObject;
  if (const auto walker = diver.Get<JumpHumanController>()) walker->ResetPlayerState();
  if (const auto impact = diver.Get<JumpHumanCliffImpactDetector>()) impact->ResetRagdollState();
  if (const auto stuck = diver.Get<JumpHumanStuckDetector>()) stuck->ResetStuckDetector();
  // The detector is switched on again, so the next attempt has it even if this one ended with it
  // off.
  if (const auto killZone = diver.Get<JumpHumanKillZoneDetector>()) killZone->SetEnabled(true);
  // The trigger belongs to the scene and not to the diver, so it is searched for there.
  if (const auto trigger = Scene::Find<JumpTriggerSystem>()) {
    trigger->ResetTrigger();
  } else {
    Log::WarningIf(enableDebugLogs,
                   "[korvane] [プレイヤーリセット] JumpTriggerSystemが見つかりません - ジャンプフラグリセット不可");
  }
  if (const auto jump = diver.Get<JumpHumanFlickJumpController>()) jump->ResetPhysicsMode();
}

void WaterSplash::ShowThrowFigures() const {
  if (playerStandObject) {
    // When no pose was saved, the stand is shown wherever it is.
    if (const std::optional<Pose>& pose = *playerStandInitialPose)
      playerStandObject->SetPose(pose->position, pose->rotation);
    playerStandObject->SetActive(true);
  } else {
    Log::WarningIf(enableDebugLogs, "[korvane] [プレイヤーリセット] playerStandObjectが未設定です");
  }
  if (const auto thrower = JumpHumanThrowController::Instance) {
    thrower->Hide();  // Ends a throw that is still playing.
    thrower->Show();
  }
}

void WaterSplash::LogFigures(std::string_view step) const {
  Log::InfoIf(showJumpHumanDebug && enableDebugLogs, "[korvane] [JumpHuman] {}", step);
}

void WaterSplash::DebugJumpHumanSettings() const {
  const auto state = [](Handle<SceneObject> figure) {
    return !figure ? "未設定" : figure->IsActive() ? "active" : "inactive";
  };
  Log::Info("[korvane] [JumpHuman] diver: {}, stand: {}, delay: {}, activation: {}, switch: {}, switched: {}",
            state(jumpHumanObject), state(playerStandObject), jumpHumanActivationDelay, enableJumpHumanActivation,
            enablePlayerSwitch, hasJumpHumanSwitched);
}
