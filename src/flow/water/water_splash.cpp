/*
 * Turns whatever falls into the sea into the consequences of its landing. Entries are sorted by
 * tag: rocks have to be falling before they count, and then leave a splash, markers and a goal,
 * while a diver's body gets its splash first, then its buoyancy, and its judgment last. A player's
 * rock also starts the handover from thrower to diver, and an NPC's rock sends that NPC's own
 * diver. Whether the attempt is decided is kept by the goal system, so the judgment here asks it
 * before acting. Rocks and enemies sink for a while in routines, which hold handles and check them
 * again after waiting.
 */
#include "flow/water/water_splash.h"

#include "diver/cliff_proximity_slow_motion.h"
#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "diver/ragdoll/jump_human_ragdoll_swipe_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "flow/game_manager.h"
#include "flow/game_sound.h"
#include "flow/scene_contract.h"
#include "flow/stage_cleanup_manager.h"
#include "flow/water/goal_sphere_system.h"
#include "interface/ui_manager.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/concentration_line_effect_controller.h"
#include "presentation/effects/water_flash_effect.h"
#include "throwing/ball_manager.h"
#include "throwing/npc_diver_controller.h"
#include "throwing/npc_simple_throw_controller.h"
#include "throwing/rock_stuck_detector.h"

namespace {

constexpr float kSlowestLanding = 0.5f;  ///< Metres a second downward. A slower rock only grazes the water.
constexpr float kRockSinkSeconds = 0.5f;
constexpr float kEnemySinkSeconds = 3;

// Without a game manager nothing counts as restarting, and neither does a level that is already
// complete.
bool IsRestarting() {
  const Handle<GameManager> game = GameManager::Instance;
  return game && game->IsRestarting() && !game->IsLevelComplete();
}

// Height grows upward, so a falling rock has a negative speed: -0.5 and -3 count, while -0.4 and a
// rising 2 do not. A rock without a body has no speed to judge and counts at once, except during a
// restart, when nothing lands.
bool CountsAsLanding(Handle<RigidBody> rock) {
  return !IsRestarting() && (!rock || rock->Velocity().y <= -kSlowestLanding);
}

Routine RemoveRockLater(Handle<SceneObject> rock) {
  co_await WaitSeconds(kRockSinkSeconds);
  if (!rock) co_return;
  // The ball manager is told while the rock still exists. The check after it covers a rock that
  // goes away during that call.
  if (BallManager::Instance) BallManager::Instance->OnRockDestroyed(rock);
  if (rock) rock->Destroy();
}

/// Ends the flight. A ragdoll has left its diver's object, so its steering is looked for in the scene.
void Submerge(const SceneObject& body) {
  if (const auto walker = body.GetInParents<JumpHumanController>()) walker->SetInWater(true);
  if (const auto slowMotion = body.GetInParents<CliffProximitySlowMotion>()) slowMotion->ForceStopSlowMotion();

  const auto ragdoll = Scene::Find<JumpHumanRagdollSwipeController>();
  // One of the two gets the buoyancy, never both. The jump controller on the diver is asked only
  // when no ragdoll is active.
  if (ragdoll && ragdoll->IsRagdollActive()) {
    ragdoll->TriggerBuoyancy();
  } else if (const auto jump = body.GetInParents<JumpHumanFlickJumpController>()) {
    jump->TriggerBuoyancy();
  }
  if (UIManager::Instance) UIManager::Instance->HideJumpDirectionArrow();
}

void StopCamera() {
  if (CameraManager::Instance) CameraManager::Instance->StopFollowingJumpHuman();
}

/// Without a goal, any dive that kept clear of the cliff is good.
void JudgeWithoutGoal(SceneObject& body) {
  // The cliff is asked about first, so a dive that touched it ends the game here and never reaches
  // the success below.
  if (JumpHumanCliffImpactDetector::HasCliffCollisionOccurred()) {
    StopCamera();
    return GameManager::Instance->OnGameOver(/*isWaterLandingFailed=*/true);
  }
  // A failure already under way must not be followed by a completed level.
  if (GameManager::Instance->IsProcessingFailure()) return;
  if (WaterFlashEffect::Instance) WaterFlashEffect::Instance->PlayBubbleEffect();
  if (CameraManager::Instance) CameraManager::Instance->SwitchToUnderwaterCamera(body);
  GameManager::Instance->OnLevelComplete(/*isPerfect=*/false);
}

// Climbs from the object itself to the nearest one tagged as an enemy. The result is empty when
// the climb runs out of parents.
Handle<SceneObject> EnemyRootOf(Handle<SceneObject> object) {
  while (object && object->tag != Tag::kEnemy) object = object->Parent();
  return object;
}

}  // namespace

void WaterSplash::OnStart() {
  // The figures come first, because the start of a level without a throw, begun on the last line,
  // works on the diver that may be made here.
  PrepareFigures();
  PrepareSplashes();
  if (enableGameClearJudgment) GoalSphereSystem::ResetGameResult();
  SaveStandPose();
  ReinitializeSkipThrowMode();
}

void WaterSplash::OnTriggerEnter(Collider& other) {
  SceneObject& entrant = other.Object();
  Log::InfoIf(enableDebugLogs, "[korvane] [水面] 接触: {} [{}]", entrant.name, entrant.tag);
  if (entrant.tag == Tag::kRock) {
    OnPlayerRockLanded(entrant);
  } else if (entrant.tag == Tag::kNpcRock) {
    OnNpcRockLanded(entrant);
  } else if (entrant.tag == Tag::kPlayer && !other.isTrigger) {
    // The splash asks whether the player is at the goal before the judgment reports the diver in
    // the water, so keep this order.
    SplashDiver(entrant);
    Submerge(entrant);
    if (enableGameClearJudgment) JudgeWaterEntry(entrant);
  }
}

// Rocks

void WaterSplash::OnPlayerRockLanded(SceneObject& rock) {
  // Each entry of a player's rock ends the watch begun by an earlier one, so at most one rock is
  // waited for.
  glancingRockWatch.Stop();
  if (!CountsAsLanding(rigidBodies.Get(rock))) {
    glancingRockWatch = StartRoutine(LandOnceSinking(rock));
    return;
  }
  rigidBodies.CleanupInvalidEntries();
  SplashAndMark(rock.Position(), /*isFromNPC=*/false);
  // Without a diver the camera hears nothing of the landing, but the goal is still placed and the
  // rock still sinks.
  if (CameraManager::Instance) {
    Log::WarningIf(!jumpHumanObject, "[korvane] [カメラ追従] JumpHumanオブジェクトが未設定のため着水通知をスキップ");
    if (jumpHumanObject) CameraManager::Instance->OnRockLanded(jumpHumanObject);
  }
  if (enableJumpHumanActivation) StartJumpHumanActivation();
  // The goal takes x and z from the rock and its height from the water. With the water at 0, a
  // rock at (3, -0.2, 7) puts it at (3, 0.1, 7).
  PlacePlayerGoal(AboveWater(rock.Position(), kSplashHeight));
  SinkRock(rock);
}

// A rock that glances off something at the waterline is not falling as it enters, and may never enter again.
Routine WaterSplash::LandOnceSinking(Handle<SceneObject> rock) {
  // Being below the surface is not enough: the rock must also be falling fast enough to count, or
  // it might still be bouncing.
  const auto isSinking = [&] {
    return rock->Position().y < Object().Position().y && CountsAsLanding(rigidBodies.Get(*rock));
  };
  // This asks once, at the start. A restart that begins later only keeps `isSinking` false, and
  // the watch goes on for as long as the rock exists.
  if (IsRestarting()) co_return;
  while (rock && !isSinking()) co_await NextFrame();
  // This time the landing check passes, since the loop has just found the same condition true.
  if (rock) OnPlayerRockLanded(*rock);
}

void WaterSplash::OnNpcRockLanded(SceneObject& rock) {
  // Unlike the player's rock, one that is too slow is not watched. It leaves no mark and sends no
  // diver.
  if (!CountsAsLanding(rock.Get<RigidBody>())) return;
  SplashAndMark(rock.Position(), /*isFromNPC=*/true);
  if (enableGameClearJudgment && goalSphereSystem) {
    const Vec3 goal = AboveWater(rock.Position(), kSplashHeight);
    goalSphereSystem->CreateGoalSphere(goal, /*isFromNPC=*/true);
    SendNpcDiver(rock, goal);
  }
  SinkRock(rock);
}

void WaterSplash::SplashAndMark(Vec3 position, bool isFromNPC) {
  Log::ErrorIf(enableDebugLogs && !splashEffect, "岩用パーティクルシステム（splashEffect）が設定されていません！");
  PlaySplashAt(position);
  PlayEffect("intoWater");
  VibrateStrong();
  if (enableLandingMarker) CreateLandingMarker(AboveWater(position, kMarkerHeight), isFromNPC);
  // The ring gets the bare water height because `CreateRingMarker` adds `ringYOffset` itself. The
  // marker above has its height added here.
  if (enableRingMarker) CreateRingMarker(AboveWater(position, 0), isFromNPC);
}

void WaterSplash::PlacePlayerGoal(Vec3 position) {
  // A level without a throw gets no goal from a rock, in step with `JudgeWaterEntry`, which then
  // judges without one.
  if (!enableGameClearJudgment || TableEnables(&LevelTable::skipThrow)) return;
  if (!goalSphereSystem) return Log::Warning("[korvane] [ゲームクリア判定] GoalSphereSystemが設定されていません！");
  goalSphereSystem->CreateGoalSphere(position, /*isFromNPC=*/false);
}

void WaterSplash::SendNpcDiver(const SceneObject& rock, Vec3 goal) const {
  const auto owner = rock.Get<NPCRockOwner>();
  // The goal already stands at this point. Without an owner, or a diver of the owner's, it simply
  // gets no NPC diver.
  if (!owner || !owner->ownerDiverController) {
    return Log::WarningIf(showPlayerWaterDebug,
                          "[korvane] [NPCRock] NPCRockOwner未検出 - ダイビングフェーズへの移行をスキップ");
  }
  NPCDiverController& diver = *owner->ownerDiverController;
  diver.Object().SetActive(true);
  diver.SetEnabled(true);
  if (const auto thrower = diver.Object().Get<NPCSimpleThrowController>()) thrower->SetEnabled(false);
  // The diver learns its target before it hears of the landing, so the target is known when the
  // dive phase begins.
  diver.SetGoalSphereTarget(goal);
  diver.OnRockLanded();
}

void WaterSplash::SinkRock(SceneObject& rock) {
  if (const auto detector = rock.Get<RockStuckDetector>()) detector->OnWaterContact();
  // The routine holds a handle, not the reference, because the rock may be destroyed by something
  // else during the wait.
  RegisterForCleanup(StartRoutine(RemoveRockLater(rock)), "DelayedRockDestruction");
}

// The diver

void WaterSplash::SplashDiver(SceneObject& body) {
  if (const auto speedLines = ConcentrationLineEffectController::Instance) speedLines->StopMonitoringAndHideEffect();
  if (const auto flash = WaterFlashEffect::Instance) {
    flash->PlayFlash();
    // A perfect dive is judged just above the surface, and the flash has cleared its bubbles.
    if (GoalSphereSystem::IsPlayerAtGoal()) flash->PlayBubbleEffect();
  }
  // The speed lines and the flash above do not depend on this switch. Everything below does, the
  // end of the fall sound included.
  if (!enablePlayerSplashEffect) return;

  PlayEffect("humanInWater");
  StopEffect(FallSound::kName);
  if (const auto jump = body.Get<JumpHumanFlickJumpController>()) jump->ResetFallSoundChannel();
  VibrateStrong();

  const Splash splash = DiverSplash();
  Log::ErrorIf(!splash.effect,
               "[korvane] [プレイヤー着水] パーティクルシステムが設定されていません！"
               "playerSplashEffectまたはsplashEffectをInspectorで設定してください。");
  // `Replay` restarts the effect even when its root is already active, so a second dive is seen as
  // well.
  Replay(splash, body.Position());
  Log::InfoIf(showPlayerSplashDebug, "[korvane] [プレイヤー着水] 水しぶき: {}", body.Position());
}

void WaterSplash::JudgeWaterEntry(SceneObject& body) {
  GoalSphereSystem::SetPlayerInWater();
  // A body can enter more than once. The result stands once it is decided, and later entries
  // change nothing beyond the call above.
  if (GoalSphereSystem::IsGameResultDecided()) return;
  if (TableEnables(&LevelTable::skipThrow)) return JudgeWithoutGoal(body);

  const bool isInGoal = GoalSphereSystemExtensions::IsPlayerInsideAnyGoalSphere(goalSphereSystem, body.Position());
  Log::InfoIf(showPlayerWaterDebug, "[korvane] [プレイヤー着水] ゴール{}", isInGoal ? "内" : "外");
  if (isInGoal) return;  // The spheres judge.
  StopCamera();
  GoalSphereSystem::NotifyPlayerInWater();
  // Outside every goal sphere the dive has missed, and the splash kept for that case plays where
  // the body went in.
  Reactivate({enemySplashEffect, enemySplashEffectRoot}, body.Position());
}

// Enemies

void WaterSplash::HandleEnemyWaterSplash(Collider& waterCollider, bool /*isAlreadyDefeated*/) {
  const Handle<SceneObject> root = EnemyRootOf(waterCollider.Object());
  Log::WarningIf(!root, "敵のルートオブジェクトが見つかりませんでした");
  Log::ErrorIf(enableDebugLogs && !enemySplashEffect,
               "敵用パーティクルシステム（enemySplashEffect）が設定されていません！");
  Reactivate({enemySplashEffect, enemySplashEffectRoot}, waterCollider.Object().Position());
  // `second` is true only for a root not yet in the set, so an enemy that touches the water with
  // several colliders is removed once. The splash above plays for each call.
  if (root && processingEnemies.insert(root).second) {
    RegisterForCleanup(StartRoutine(RemoveEnemyLater(root)), "DelayedEnemyDestruction");
  }
}

Routine WaterSplash::RemoveEnemyLater(Handle<SceneObject> root) {
  co_await WaitSeconds(kEnemySinkSeconds);
  // An enemy switched off by something else in the meantime is not destroyed here.
  if (root && root->IsActive()) {
    root->SetActive(false);
    root->Destroy();
  }
  // The entry goes last, so a further splash while the enemy sinks finds it and starts no second
  // removal.
  processingEnemies.erase(root);
}

void WaterSplash::DebugPlayerSplashSettings() const {
  Log::Info("[korvane] [プレイヤー着水] enabled: {}, playerSplashEffect: {}, splashEffect: {}",
            enablePlayerSplashEffect, static_cast<bool>(playerSplashEffect), static_cast<bool>(splashEffect));
}

void WaterSplash::DebugJudgmentSettings() const {
  Log::Info("[korvane] [ゲームクリア判定] enabled: {}, goalSphereSystem: {}, decided: {}", enableGameClearJudgment,
            static_cast<bool>(goalSphereSystem), GoalSphereSystem::IsGameResultDecided());
}
