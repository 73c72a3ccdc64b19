// How an attempt ends: a clear leads to the next level, a failure to a retry in place.

#include "diver/cliff_proximity_slow_motion.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/jump_trigger_system.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "diver/ragdoll/ragdoll_tap_reset_controller.h"
#include "engine/scene/scene.h"
#include "flow/ab_tests.h"
#include "flow/detectors.h"
#include "flow/game_manager.h"
#include "flow/game_sound.h"
#include "flow/levels/level_manager.h"
#include "flow/log_flow.h"
#include "flow/stage_cleanup_manager.h"
#include "flow/time_scale_manager.h"
#include "flow/water/goal_sphere_system.h"
#include "flow/water/water_level_animation_manager.h"
#include "flow/water/water_splash.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/concentration_line_effect_controller.h"
#include "presentation/effects/ragdoll_impact_effects.h"
#include "presentation/happenings/happening_manager.h"
#include "services/hypercasual/cpi_test_kit.h"
#include "services/hypercasual/system_service.h"
#include "throwing/ball_manager.h"

namespace {

constexpr float kFailedImageSeconds = 2;  ///< Before an interstitial.

/// The diver's two readers of the pointer, which must not take the taps that are meant for an ad.
class DiverInput {
 public:
  // Both components are looked up once, when the object is made, and either may be absent.
  // Enabling through the same object that disabled them reaches the same two again.
  void SetEnabled(bool enabled) const {
    if (jump) jump->SetEnabled(enabled);
    if (tapReset) tapReset->SetEnabled(enabled);
  }

 private:
  Handle<JumpHumanFlickJumpController> jump = Scene::Find<JumpHumanFlickJumpController>();
  Handle<RagdollTapResetController> tapReset = Scene::Find<RagdollTapResetController>();
};

// A clear runs this twice, in PrepareNextLevelImmediate and in LevelComplete, so it has to bear
// repetition. With a cleanup manager the whole job is left to it; the lines below are the
// fallback.
void CleanStage() {
  if (StageCleanupManager::Instance) return StageCleanupManager::Instance->PerformStageCleanup();
  if (RagdollImpactEffects::Instance) RagdollImpactEffects::Instance->ForceStopAllEffects();
  ResetTimeScale();
}

// Without a detector the count is zero, which drops the bonus but not the basic reward.
int CountRiskyDives() {
  const auto detector = Scene::Find<CliffProximitySlowMotion>();
  return detector ? detector->RiskyDiveBonusCount() : 0;
}

void ReplayRings() {
  if (const auto water = Scene::Find<WaterSplash>()) water->ReplayAllRings();
}

void ResetPlayer() {
  if (ConcentrationLineEffectController::Instance) ConcentrationLineEffectController::Instance->Reset();
  if (const auto water = Scene::Find<WaterSplash>()) {
    water->ResetPlayerToStand();
  } else {
    Log::Warning("[korvane] [プレイヤーリセット] WaterSplashが見つかりません");
  }
  for (const auto trigger : Scene::FindAll<JumpTriggerSystem>()) trigger->ResetTrigger();
}

/// Whatever the last attempt left it at, the first tap on the next attempt's ragdoll retries or hurries. A diver that
/// is reset in place keeps its controller, and is inactive until the next attempt begins.
void ArmTapReset() {
  for (const auto tapReset : Scene::FindAll<RagdollTapResetController>(Inactive::Include)) tapReset->ResetTriggerFlag();
}

void StartWithoutThrowIfSkipped() {
  if (const auto water = Scene::Find<WaterSplash>()) water->ReinitializeSkipThrowMode();
}

/// The fog has a silence of its own.
void ResumeMusic() {
  const bool isFoggy = HappeningManager::Instance && HappeningManager::Instance->IsFogHappeningActive();
  // Only a table that stops the music during a jump needs it started again. Where it is still
  // playing, PlayMusic leaves the current track alone.
  if (TableEnables(&LevelTable::stopBgmDuringJump) && !isFoggy) PlayMusic("BGM");
}

}  // namespace

// Ads

bool GameManager::ShouldSkipAdForCurrentLevel() const {
  // Levels come in groups of four, and the first two of each group count as easy. Levels 1, 2, 5
  // and 6 skip the ad, while 3, 4, 7 and 8 do not.
  const int place = CurrentLevel() % 4;
  return _levelTable && _levelTable->skipAdsOnEasyStages && (place == 1 || place == 2);
}

bool GameManager::ShouldSkipAdOnWin() const {
  if (!_levelTable) return false;
  // The easy-stage rule replaces skipAdsOnWin instead of adding to it: with both set, a win on
  // level 3 does not skip the ad.
  return _levelTable->skipAdsOnEasyStages ? ShouldSkipAdForCurrentLevel() : _levelTable->skipAdsOnWin;
}

Routine GameManager::TryShowInterstitial() {
  if (!systemService) co_return;
  SetRockComponentsEnabled(false);
  // The break runs as a routine of the service layer's component, and this one just waits for its
  // end. The stone's components stay off for that whole time.
  const RoutineHandle adBreak =
      systemService->StartRoutine(systemService->CoTryShowInterstitial(_abTests->AdInterval()));
  co_await adBreak;
  SetRockComponentsEnabled(true);
}

// The clear

void GameManager::OnLevelComplete(bool isPerfect) {
  if (isLevelComplete) return LogFlow("[重複防止] レベルクリア済みのため処理をスキップ");
  // IsAttemptOver covers the flag tested above as well; the first test is there for its own log
  // message.
  if (IsAttemptOver()) return LogFlow("[重複防止] レベル遷移中のため処理をスキップ");
  LogFlow("[レベル完了] {}からレベル完了通知を受信 - 処理開始",
          isPerfect ? "GoalSphereSystem（Perfect評価）" : "BallManager（通常評価）");

  // Set before anything is paid, so that a second notice for the same attempt is turned away and
  // the rewards are granted once.
  isLevelComplete = true;
  // Read once, before the cleanup, and passed to both the payment and the UI so that the two
  // agree.
  const int riskyDiveBonusCount = CountRiskyDives();
  PayClearRewards(riskyDiveBonusCount);
  PrepareNextLevelImmediate();
  LevelComplete(isPerfect, riskyDiveBonusCount);
}

void GameManager::ForceCompleteLevel() {
  // Pays no rewards and skips PrepareNextLevelImmediate, so the next cliff is not foreseen here
  // and the water is not animated.
  if (!IsAttemptOver()) LevelComplete(false, 0);
}

void GameManager::PayClearRewards(int riskyDiveBonusCount) const {
  if (!_levelTable) return;
  if (_levelTable->enableZumoClipMode) {
    // With three risky dives at a value of 2, the payment is 1 + 3 * 2 = 7 coins. With the bonus
    // turned off it is a single coin.
    const int bonus = _levelTable->enableRiskyDiveBonus ? riskyDiveBonusCount * _levelTable->riskyDiveBonusValue : 0;
    ZumoClipManager::PayMovieCoins(1 + bonus);
  }
  if (_levelTable->enableHappening && HappeningManager::Instance) HappeningManager::Instance->GrantRewards();
}

// Does at the moment of the clear whatever need not wait for the display time, so that the next
// cliff can be got ready while the result is on screen.
void GameManager::PrepareNextLevelImmediate() {
  LogFlow("[即座準備] レベル準備処理開始");
  LockThrowing();
  CleanStage();
  StopStuckDetectors();

  if (!levelManager) return;
  const auto current = levelManager->GetCurrentLevelData();
  const auto next = levelManager->GetNextLevelData();
  if (!current || !next) return;
  // Has to be kept now: when the animation starts, the level manager already stands on the next
  // level and no longer gives this height.
  savedPreviousWaterHeight = current->waterHeight;
  // One path is one template, so neither cliff has to be loaded to compare them.
  shouldAnimateWater = waterLevelAnimationManager && current->cliffPrefabPath == next->cliffPrefabPath;
  // The animation is going to move the water. If the level manager set the height as usual, the
  // water would jump to its target before the animation began.
  if (shouldAnimateWater) levelManager->SkipNextWaterHeightSet();
  levelManager->ForeseeNextCliff();
}

// ForceCompleteLevel arrives here without the steps of OnLevelComplete, so the flags, the lock and
// the cleanup are all applied here, even where the normal path has already done so.
void GameManager::LevelComplete(bool isPerfect, int riskyDiveBonusCount) {
  cpiTestKit->OnLevelEnd(/*justLooped=*/false);
  Log::Info("End");
  SetFailureDetectorsEnabled(false);
  isLevelComplete = true;
  isRestarting = true;
  LockThrowing();
  CleanStage();
  ReplayRings();

  const std::string message = levelManager ? levelManager->GetLevelCompleteMessage() : std::string();
  if (isPerfect) LogFlow("[Perfect評価] GoalSphereSystemからPerfect判定を受信");
  PlayEffect(isPerfect ? "complete" : "complete2");
  if (uiManager) uiManager->ShowLevelCompleteUI(message, isPerfect, riskyDiveBonusCount);

  // The flag falls again in BeginNextLevel, so one clear cannot start two runs of FinishClear and
  // advance two levels.
  if (isAutoRestarting) return LogFlow("[重複防止] 自動進行は既に実行中");
  isAutoRestarting = true;
  StartRoutine(FinishClear(levelCompleteDisplayTime));
}

Routine GameManager::FinishClear(float displayTime) {
  systemService->OnLevelEnd({}, /*sendEvent=*/true);
  co_await WaitSeconds(displayTime);
  // Asked before AdvanceLevel, so that the cleared level's place in its group of four decides, and
  // not the next level's.
  if (!ShouldSkipAdOnWin()) {
    const DiverInput input;
    input.SetEnabled(false);
    co_await TryShowInterstitial();
    input.SetEnabled(true);
  }
  LogFlow("[UI表示完了] レベル進行・カメラリセット開始");
  // The level has to change first, because BeginNextLevel takes the displayed number and the
  // target water height from the new level.
  AdvanceLevel();
  BeginNextLevel();
}

void GameManager::AdvanceLevel() {
  if (levelManager) {
    // A cliff that is still being built takes the stage from the next attempt, whose stone may be thrown by then.
    if (!levelManager->TryAdvanceWithPreloadedCliff()) {
      levelManager->AdvanceToNextLevel(RetryIfStoneIsGoneOnceStageCleared());
    }
    currentLevel = levelManager->CurrentLevel();
  }
  if (BallManager::Instance) BallManager::Instance->OnStageChanged(currentLevel);
  Log::Info("[korvane] [レベル進行完了] 次レベル: {}", currentLevel);

  if (!cameraManager) return;
  // The flag describes the advance just made, so it can be read only after it.
  if (levelManager && levelManager->WasCliffPrefabChanged()) {
    cameraManager->InstantResetCameraPosition();
  } else {
    cameraManager->ForceResetCameraPosition();
  }
}

// Builds the new attempt while IsAttemptOver still holds, so that a clear or failure reported
// during the rebuilding is ignored. The state flags fall near the end for that reason.
void GameManager::BeginNextLevel() {
  ResetPlayer();
  ArmTapReset();
  if (BallManager::Instance) {
    // The old stones go before the new one is spawned, or the clearing could take the new one too.
    BallManager::Instance->ClearAllRocksForStageTransition();
    BallManager::Instance->SpawnBall();
    LogFlow("[UI表示後] 新しい岩スポーン完了");
  }
  JumpHumanCliffImpactDetector::ResetCliffCollisionFlag();
  StartWithoutThrowIfSkipped();
  RearmStuckDetectors();
  // CanThrow stays false even now, until isRestarting is cleared further down.
  UnlockThrowing();
  LogFlow("[UI表示完了] 投擲ロック解除 - 投擲可能");
  // Must run before shouldAnimateWater is cleared below.
  AnimateWaterToNewLevel();

  HideUI();
  UpdateLevelDisplay();
  GoalSphereSystem::ResetGameResult();
  if (uiManager) uiManager->ResetAllUI();
  isRestarting = isLevelComplete = isAutoRestarting = shouldAnimateWater = false;
  ResumeMusic();
}

void GameManager::AnimateWaterToNewLevel() {
  if (!shouldAnimateWater || !waterLevelAnimationManager) return;
  // The level manager needs no test, since shouldAnimateWater is set only after
  // PrepareNextLevelImmediate has found one. It has already advanced, so its current level
  // supplies the target height.
  if (const auto level = levelManager->GetCurrentLevelData()) {
    waterLevelAnimationManager->AnimateWaterLevel(savedPreviousWaterHeight, level->waterHeight);
  }
}

// The failure

void GameManager::OnGameOver(bool isWaterLandingFailed) {
  // Comes before the check, so that even a notice which is then ignored turns the detectors off.
  SetFailureDetectorsEnabled(false);
  if (IsAttemptOver()) {
    return Log::InfoIf(enableDebugLogs || GameConstants::ENABLE_BALL_MANAGER_LOGS(), "[korvane] [ゲームオーバー] {}",
                       isLevelComplete ? "Complete済みのため処理をスキップ" : "処理実行中のため重複呼び出しをスキップ");
  }

  isGameOverProcessing = true;
  systemService->OnLevelFail(/*sendEvent=*/true);
  LockThrowing();
  CleanStage();
  PlayEffect("complete3");
  if (uiManager) uiManager->ShowGameOverUI();
  ReplayRings();
  // The handle is kept so that RestartCurrentLevel can stop the sequence. Without a ball manager
  // no automatic retry is scheduled.
  if (BallManager::Instance) failure = StartRoutine(FinishFailure(isWaterLandingFailed));
}

Routine GameManager::FinishFailure(bool isWaterLandingFailed) {
  if (isWaterLandingFailed) co_await WaitSeconds(waterLandingFailedDelay);
  // After a failure the easy-stage rule alone decides; skipAdsOnWin has no say here.
  if (!ShouldSkipAdForCurrentLevel()) co_await TakeAdBreakAfterFailure();
  RestartCurrentLevel();
}

Routine GameManager::TakeAdBreakAfterFailure() {
  // This forecast governs just the failed image and its wait. TryShowInterstitial is called either
  // way and leaves the actual decision to the service layer.
  const bool willAttemptAd = systemService && systemService->WillShowInterstitial(_abTests->AdInterval(), 0);
  const DiverInput input;
  input.SetEnabled(false);
  if (willAttemptAd) {
    // The wait below counts game time, so a slow motion or fast forward still in force would
    // stretch or shorten it.
    RestoreNormalTime();
    if (uiManager) uiManager->ShowFailedImageForAd();
    co_await WaitSeconds(kFailedImageSeconds);
  }
  co_await TryShowInterstitial();
  if (willAttemptAd && uiManager) uiManager->HideFailedImage();
  input.SetEnabled(true);
}

void GameManager::RestoreNormalTime() {
  ResetTimeScale();
  if (uiManager) uiManager->StopFastForwardBlink();
}

// The retry

void GameManager::RestartCurrentLevel() {
  if (isLevelComplete) return LogFlow("[重複防止] レベルクリア済みのため処理をスキップ");
  LogFlow("[残機制] 現在のレベル {} を再開", CurrentLevel());
  failure.Stop();  // A tap may retry before the failure does, and the failure must not retry a second time.
  RestoreNormalTime();
  ArmTapReset();
  StopStuckDetectors();
  // Keeps CanThrow false and further outcomes out during the frames that Retry waits.
  isRestarting = true;
  CleanStage();
  if (cameraManager) cameraManager->ForceResetCameraPosition();
  if (uiManager) uiManager->HideGameOverUI();
  StartRoutine(Retry());
}

/// A new cliff's cleanup takes a thrown stone and its detectors, and stops the hand-over to the diver, so that an
/// attempt which was under way could never end. It begins again at the stand, as after a failure.
void GameManager::RetryIfStoneIsGone() {
  const Handle<WaterSplash> water = Scene::Find<WaterSplash>();
  // With skipThrow the switch to the diver does not mean that a stone was thrown, so it does not
  // count.
  const bool hasStoneLeftHand = water && water->HasJumpHumanSwitched() && !TableEnables(&LevelTable::skipThrow);
  // An attempt that is already over is left to its own retry or next level.
  if (hasStoneLeftHand && !IsAttemptOver()) RestartCurrentLevel();
}

std::function<void()> GameManager::RetryIfStoneIsGoneOnceStageCleared() {
  // The call comes later, when the stage has been cleared, and this object may be gone by then;
  // the handle shows whether it is.
  return [self = Handle<GameManager>(this)] {
    if (self) self->RetryIfStoneIsGone();
  };
}

Routine GameManager::Retry() {
  // What the cleanup destroyed is gone only once this frame has ended.
  co_await EndOfFrame();
  co_await EndOfFrame();

  JumpHumanCliffImpactDetector::ResetCliffCollisionFlag();
  ResetPlayer();
  // Clearing comes before the spawn below, which would otherwise lose its new stone. The
  // happenings are reset in between, so that the stone starts in a restored scene.
  if (BallManager::Instance) BallManager::Instance->ClearAllRocksImmediate();
  if (HappeningManager::Instance) HappeningManager::Instance->ResetAllHappeningsForRetry();
  if (BallManager::Instance) BallManager::Instance->SpawnBall();
  StartWithoutThrowIfSkipped();
  RearmStuckDetectors();

  // From here on a new clear or failure is accepted, so the player, the stone and the detectors
  // must be ready by now.
  isRestarting = isLevelComplete = isGameOverProcessing = false;
  UnlockThrowing();
  GoalSphereSystem::ResetGameResult();
  if (uiManager) uiManager->ResetAllUI();
  LogFlow("[残機制] レベル {} の再開完了", CurrentLevel());
  ResumeMusic();
}
