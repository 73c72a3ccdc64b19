// The manager's start and reset, and the HUD's texts. Notices, the result screens, the fades and the economy's screens
// each have a source file of their own.

#include "interface/ui_manager.h"

#include "flow/game_constants.h"
#include "flow/levels/level_manager.h"
#include "interface/elements.h"
#include "interface/number_formatter.h"
#include "services/hypercasual/system_service.h"
#include "services/hypercasual/widgets/vibration_toggle_button.h"

namespace {

constexpr float kBonusTextSeconds = 3;

std::string ScoreLine(int score) { return "Score: " + NumberFormatter::Grouped(score); }

}  // namespace

// The first manager keeps Instance. A later one disables and destroys itself, and returns before
// it can replace the first.
void UIManager::OnCreate() {
  if (Instance) {
    Log::Warning("UIManager instance already exists. Destroying duplicate instance.");
    SetEnabled(false);
    Object().Destroy();
    return;
  }
  Instance = *this;
  SetFastForwardAlpha(0);
}

// Puts every screen into its starting state. The badge update has to follow InitializeMetaScreens,
// because it reads whether the button is shown, and that is decided there.
void UIManager::InitializeUI() {
  SetShown(levelCompleteUI, false);
  SetShown(gameOverUI, false);
  SetShown(perfectUI, false);
  InitializeMetaScreens();
  if (TableHas(&LevelTable::enableZumoClipMode)) SetShown(currentLevelText, false);
  SetShown(movieCoinRewardUI, false);
  SetShown(riskyDiveBonusUI, false);
  SetShown(riskyDiveNotificationText, false);
  UpdateHeaderMovieCoinText();
  SetFastForwardAlpha(0);
  UpdateZumoClipButtonBadge();
}

// Passes the service's two answers on to the button. A missing button is logged, a missing service
// just leaves the button unstarted.
void UIManager::InitializeWithSystemService(Handle<Tavix::HyperCasual::SystemService> service) {
  if (!vibrationToggleButton) return Log::Warning("[korvane] VibrationToggleButtonが設定されていません");
  if (!service) return;
  const bool supported = service->HasVibrator();
  const bool isOn = service->VibrationEnabled();
  vibrationToggleButton->ManualStart(supported, isOn);
  Log::Info("[korvane] [振動ボタン初期化] supported={}, isOn={}", supported, isOn);
}

// Clears what belongs to one attempt at a level. The game-over screen goes at once, without its
// fade; the level label and the economy's screens stay as they are.
void UIManager::ResetAllUI() {
  HideLevelCompleteUI();
  HideGameOverUI();
  ClearEnemyCountDisplay();
  ClearScoreDisplay();
  ClearOldRockCountDisplay();
  ClearBonusText();
  HideUnderwaterOverlay();
  HideRiskyDiveNotification();
}

void UIManager::ValidateUIComponents() const {
  // Generic, since the references are handles to different types.
  const auto require = [](const auto& reference, std::string_view name, std::string_view purpose = {}) {
    Log::WarningIf(!reference, "[korvane] {}が設定されていません{}", name, purpose);
  };
  require(levelCompleteUI, "levelCompleteUI");
  require(levelCompleteText, "levelCompleteText");
  require(currentLevelText, "currentLevelText");
  require(gameOverUI, "gameOverUI");
  require(gameOverText, "gameOverText");
  require(perfectUI, "perfectUI", "（Perfect評価表示用）");
  require(perfectText, "perfectText", "（Perfect評価表示用）");
}

// Null both without a level manager and when the manager has no table, so a caller checks before
// reading a field.
const LevelTable* UIManager::Table() const { return levelManager ? levelManager->CurrentLevelTable() : nullptr; }

// A missing table counts as the feature being off.
bool UIManager::TableHas(bool LevelTable::*feature) const { return Table() && Table()->*feature; }

// Texts

void UIManager::UpdateLevelDisplay(int currentLevel, int /*maxLevels*/) {
  constexpr int kTop = GameConstants::MAX_DISPLAY_LEVEL;
  // The top level itself already gets the plus: with a top of 50, level 49 reads "Level 49", while
  // 50 and 73 both read "Level 50+".
  SetLevelDisplayText(currentLevel < kTop ? fmt::format("Level {}", currentLevel) : fmt::format("Level {}+", kTop));
}

void UIManager::SetLevelDisplayText(std::string_view text) { SetText(currentLevelText, text); }

void UIManager::UpdateEnemyCountDisplay(int defeated, int total) {
  SetText(enemyCountText, fmt::format("敵: {}/{}", defeated, total));
}

void UIManager::UpdateScoreDisplay(int score) { SetText(scoreText, ScoreLine(score)); }

void UIManager::UpdateScoreWithBonus(int score, int bonus, float multiplier) {
  SetText(scoreText, ScoreLine(score) + (multiplier > 1 ? " x" + NumberFormatter::Fixed(multiplier, 1) : ""));
  // Without a new bonus, an earlier bonus text stays up and its timer runs on.
  if (bonus <= 0 || !bonusText) return;
  bonusText->SetText(fmt::format("+{} ボーナス!", bonus));
  // Without this the earlier timer would wipe the newer text too soon. With bonuses at 0 s and 2
  // s, the first timer would end at 3 s; stopped, it leaves the second text up until 5 s.
  bonusTextClearing.Stop();
  bonusTextClearing = StartRoutine(ClearBonusTextLater());
}

Routine UIManager::ClearBonusTextLater() {
  co_await WaitSeconds(kBonusTextSeconds);
  ClearBonusText();
}

// A maximum of 0 or less means that there is none to show: a count of 3 reads "3/5" with a maximum
// of 5 and "3" with 0.
void UIManager::UpdateOldRockCountDisplay(int count, int maxCount) {
  SetText(oldRockCountText,
          maxCount > 0 ? fmt::format("古い岩: {}/{}", count, maxCount) : fmt::format("古い岩: {}", count));
}

void UIManager::ClearEnemyCountDisplay() { SetText(enemyCountText, ""); }
void UIManager::ClearScoreDisplay() { SetText(scoreText, ""); }
void UIManager::ClearOldRockCountDisplay() { SetText(oldRockCountText, ""); }
void UIManager::ClearBonusText() { SetText(bonusText, ""); }
