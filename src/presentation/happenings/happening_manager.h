#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "presentation/happenings/happening_result_data.h"
#include "presentation/happenings/happening_settings.h"

class BaseHappeningController;
class CliffHappeningLocators;

/// Draws each level's happenings, places them, sets them off and pays for them. They live as children of its object,
/// whose name must contain "Manager" for the stage cleanup to spare them.
class HappeningManager : public Component {
 public:
  static inline Handle<HappeningManager> Instance;

  // A level load calls these four in order.
  void SetSettings(std::shared_ptr<const HappeningSettings> settings);
  void OnCliffLoaded(Handle<SceneObject> cliffObject);
  void PerformLottery();
  void SpawnHappenings();

  void TriggerAllHappenings();
  void TriggerRockfallHappenings();
  void ResetAllHappeningsForRetry();
  void ClearActiveHappenings();
  bool IsFogHappeningActive() const;

  /// Pays the pending reward into the movie coins, once.
  void GrantRewards();
  /// What the level's happenings are worth, also after they were paid.
  int CalculateHappeningReward() const;
  HappeningResultData CreateResultData(int riskyDiveBonusCount, int riskyDiveBonusValue) const;

  /// Whether it has settings that can draw anything. This hides the component's own switch.
  bool IsEnabled() const { return _isEnabled; }  // NOLINT(bugprone-derived-method-shadowing-base-method)
  int PendingCoinReward() const { return _pendingCoinReward; }
  int GetPendingReward() const { return _pendingCoinReward; }
  int ConfirmedHappeningCount() const { return static_cast<int>(_confirmedHappenings.size()); }

 private:
  void OnCreate() override;
  void ForgetLastDraw();
  bool IsEligible(const HappeningLotteryEntry& entry) const;
  bool IsGroupDrawn(const std::string& group) const;
  void Spawn(const std::shared_ptr<const HappeningDefinition>& definition);
  std::vector<HappeningDisplayInfo> ResultRows() const;

  std::shared_ptr<const HappeningSettings> _settings;
  Handle<CliffHappeningLocators> _currentCliffLocators;
  std::vector<HappeningLotteryEntry> _confirmedHappenings;  ///< In draw order; each has a definition.
  std::vector<Handle<BaseHappeningController>> _activeControllers;
  std::vector<std::string> _previousStageHappeningIds;
  int _pendingCoinReward = 0;
  bool _isEnabled = false;
};
