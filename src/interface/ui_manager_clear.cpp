// The screens of a cleared level, with what it earned.

#include "flow/game_constants.h"
#include "flow/levels/level_table.h"
#include "interface/elements.h"
#include "interface/happening_result_ui.h"
#include "interface/saturating.h"
#include "interface/ui_manager.h"
#include "presentation/happenings/happening_manager.h"

namespace {

void ShowBonus(Handle<Label> label, int coins) { SetText(label, fmt::format("+{}", coins)); }

}  // namespace

// Fetches the happening bonus and hands over to the overload below; without a HappeningManager the
// bonus is 0.
void UIManager::ShowLevelCompleteUI(std::string_view message, bool isPerfect, int riskyDiveBonusCount) {
  const int happeningBonus = HappeningManager::Instance ? HappeningManager::Instance->CalculateHappeningReward() : 0;
  ShowLevelCompleteUI(message, isPerfect, riskyDiveBonusCount, happeningBonus);
}

void UIManager::ShowLevelCompleteUI(std::string_view message, bool isPerfect, int riskyDiveBonusCount,
                                    int happeningBonus) {
  // The combined panel needs both features in the table and the panel itself. If one is missing,
  // the separate bonus lines are used.
  if (TableHas(&LevelTable::enableZumoClipMode) && TableHas(&LevelTable::enableHappening) && happeningResultUI) {
    ShowResultPanel(riskyDiveBonusCount, happeningBonus);
  } else {
    ShowBonusLines(riskyDiveBonusCount, happeningBonus);
  }

  // A perfect clear without a perfectUI falls back to the ordinary screen, so the player still
  // gets a result. One of the two is switched on and the other off, whatever was up before.
  const bool showsPerfect = isPerfect && perfectUI;
  SetShown(perfectUI, showsPerfect);
  SetShown(levelCompleteUI, !showsPerfect);
  if (showsPerfect) {
    SetText(perfectText, "PERFECT!");
    Log::InfoIf(GameConstants::ENABLE_BALL_MANAGER_LOGS(), "[korvane] Perfect評価UI表示: {}", message);
  } else {
    SetText(levelCompleteText, message);
  }
}

void UIManager::ShowResultPanel(int riskyDiveCount, int happeningBonus) {
  // With a manager, its own data fills the panel and happeningBonus is not used.
  if (HappeningManager::Instance) {
    happeningResultUI->ShowResult(HappeningManager::Instance->CreateResultData(riskyDiveCount, RiskyDiveBonusValue()));
  } else {
    // Three risky dives worth 2 each and a happening bonus of 4 make 10, and the 1 added below
    // makes a total of 11. The saturating steps hold a huge product at the limit of int, where
    // plain arithmetic would overflow.
    const int bonus = SaturatingAdd(SaturatingMultiply(riskyDiveCount, RiskyDiveBonusValue()), happeningBonus);
    happeningResultUI->ShowResult(
        {.diveCount = 1, .riskyDiveCount = riskyDiveCount, .totalMovieCoin = SaturatingAdd(bonus, 1)});
  }
  // The separate lines may still be up from an earlier clear and would repeat what the panel
  // shows.
  SetShown(movieCoinRewardUI, false);
  SetShown(riskyDiveBonusUI, false);
  SetShown(happeningBonusUI, false);
  SetShown(totalBonusText, false);
}

void UIManager::ShowBonusLines(int riskyDiveCount, int happeningBonus) {
  if (happeningResultUI) happeningResultUI->Hide();
  const bool paysCoins = TableHas(&LevelTable::enableZumoClipMode);
  SetShown(movieCoinRewardUI, paysCoins);

  SetShown(riskyDiveBonusUI, paysCoins && TableHas(&LevelTable::enableRiskyDiveBonus) && riskyDiveCount > 0);
  // Asked after SetShown, so it reflects what is really up. Risky dives enter the total only when
  // their line and its label are there: 3 dives worth 2 add 6 with the label and 0 without it.
  const bool hasRiskyLine = IsShown(riskyDiveBonusUI) && riskyDiveBonusCountText;
  const int riskyReward = hasRiskyLine ? SaturatingMultiply(riskyDiveCount, RiskyDiveBonusValue()) : 0;
  if (hasRiskyLine) ShowBonus(riskyDiveBonusCountText, riskyReward);

  SetShown(happeningBonusUI, paysCoins && TableHas(&LevelTable::enableHappening) && happeningBonus > 0);
  if (IsShown(happeningBonusUI)) ShowBonus(happeningBonusCountText, happeningBonus);

  const int total = SaturatingAdd(riskyReward, happeningBonus);
  // A total of 0 hides the label, so "+0" is not displayed.
  SetShown(totalBonusText, total > 0);
  if (total > 0) ShowBonus(totalBonusText, total);
}

// Without a table each risky dive is worth 1.
int UIManager::RiskyDiveBonusValue() const { return Table() ? Table()->riskyDiveBonusValue : 1; }

// Hides both screens and the panel, so the caller need not know which kind of clear was shown.
void UIManager::HideLevelCompleteUI() {
  SetShown(levelCompleteUI, false);
  SetShown(perfectUI, false);
  if (happeningResultUI) happeningResultUI->Hide();
}

bool UIManager::IsShowingLevelCompleteUI() const { return IsShown(levelCompleteUI); }
bool UIManager::IsLevelCompleteUIVisible() const { return IsOnScreen(levelCompleteUI) || IsOnScreen(perfectUI); }
