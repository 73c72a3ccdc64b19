#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "flow/levels/level_table.h"

class AbTests;
class CameraManager;
class LevelManager;
class UIManager;
class WaterLevelAnimationManager;
struct SaveData;
namespace Tavix::HyperCasual {
class CpiTestKit;
class SystemService;
}  // namespace Tavix::HyperCasual

/// The hub of the level lifecycle. It starts the service layer and wires the managers (game_manager.cpp), and runs the
/// clear, the failure and the retry (game_manager_outcome.cpp). An attempt has exactly one outcome.
///
/// Its start step must come before the camera director's, which notifies only once.
class GameManager : public Component {
 public:
  Handle<LevelManager> levelManager;  ///< These three are taken from the same object when not set.
  Handle<UIManager> uiManager;
  Handle<CameraManager> cameraManager;
  Handle<Tavix::HyperCasual::CpiTestKit> cpiTestKit;        ///< Required.
  Handle<Tavix::HyperCasual::SystemService> systemService;  ///< Required.
  float levelCompleteDisplayTime = 3;                       ///< Seconds of game time.
  float waterLandingFailedDelay = 0.5f;                     ///< Seconds of game time.
  bool enableDebugLogs = false;
  bool enableValueOverride = false;  ///< Lets `ApplyDebugValues` write the three values below.
  int debugCoin = 0;
  int debugMovieCoin = 0;
  int debugSubscribers = 0;

  static inline Handle<GameManager> Instance;

  const ::LevelTable* LevelTable() const { return _levelTable.get(); }
  int CurrentLevel() const;
  int MaxLevels() const;
  /// The level manager's flag, which play never sets. To learn of a clear, ask `IsProcessingClear`.
  bool IsLevelComplete() const;
  bool IsProcessingClear() const { return isLevelComplete; }
  bool IsProcessingFailure() const { return isGameOverProcessing; }
  bool IsRestarting() const { return isRestarting; }
  /// From the clear, the failure or the tap that retries, until the next attempt is ready.
  bool IsAttemptOver() const { return isLevelComplete || isGameOverProcessing || isRestarting; }

  bool IsThrowingLocked() const { return isThrowingLocked; }
  bool CanThrow() const { return !isThrowingLocked && !isRestarting; }
  void LockThrowing();
  void UnlockThrowing();

  // The end of an attempt. The first notice decides; later ones are ignored until the next attempt is ready.
  void OnLevelComplete(bool isPerfect = false);
  void OnGameOver(bool isWaterLandingFailed);
  void RestartCurrentLevel();  ///< Ignored while a clear is processed.
  void ForceCompleteLevel();
  bool ShouldSkipAdForCurrentLevel() const;
  bool ShouldSkipAdOnWin() const;

  void SetRestartState(bool restarting) { isRestarting = restarting; }
  void SetRestartWaitingState() { isRestarting = true; }
  void HideUI();
  void StopAllBallRespawning();

  // For debugging
  void OnDebugPrevLevel();
  void OnDebugNextLevel();
  void ApplyDebugValues();
  void LogThrowLockState() const;
  void ToggleThrowLock();

 private:
  void OnCreate() override;
  void OnStart() override;

  void StartServices();
  void LoadLevelTable();
  void WirePartners();
  void ListenToCamera();
  void OnCameraSwitchComplete();
  void UpdateLevelDisplay();
  void JumpToLevel(int level);

  void PayClearRewards(int riskyDiveBonusCount) const;
  void PrepareNextLevelImmediate();
  void LevelComplete(bool isPerfect, int riskyDiveBonusCount);
  Routine FinishClear(float displayTime);
  void AdvanceLevel();
  void BeginNextLevel();
  void AnimateWaterToNewLevel();
  Routine FinishFailure(bool isWaterLandingFailed);
  Routine TakeAdBreakAfterFailure();
  void RestoreNormalTime();
  Routine Retry();
  void RetryIfStoneIsGone();
  std::function<void()> RetryIfStoneIsGoneOnceStageCleared();
  Routine TryShowInterstitial();

  std::shared_ptr<AbTests> _abTests;
  std::shared_ptr<const ::LevelTable> _levelTable;
  std::shared_ptr<SaveData> _saveData;  ///< Shared with the level manager, which writes it.
  Handle<WaterLevelAnimationManager> waterLevelAnimationManager;
  RoutineHandle failure;  ///< The failure's wait, ad break and retry, which a tap's retry replaces.

  int currentLevel = 1;  ///< Used only without a level manager.
  bool isRestarting = false;
  bool isThrowingLocked = false;
  bool isAutoRestarting = false;
  bool isLevelComplete = false;
  bool isGameOverProcessing = false;
  bool shouldAnimateWater = false;
  float savedPreviousWaterHeight = 0;
};
