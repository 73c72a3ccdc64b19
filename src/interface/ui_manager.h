#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class AudioToggleButton;
class Button;
class HappeningResultUI;
class Image;
class JumpDirectionArrow;
class Label;
class LevelManager;
class SwipeGuideUI;
struct LevelTable;

namespace Tavix::HyperCasual {
class SystemService;
class VibrationToggleButton;
}  // namespace Tavix::HyperCasual

/// The one controller of the screens: an operation for each thing that gameplay wants shown. Every reference may be
/// missing, and is then skipped.
class UIManager : public Component {
 public:
  static constexpr std::string_view KEY_ZUMOCLIP_BUTTON_TAPPED = "ZumoClipButton_HasTapped";
  static inline Handle<UIManager> Instance;

  float fadeInDuration = 1;            ///< Real seconds that the game-over screen takes to appear.
  float targetBackgroundAlpha = 0.8f;  ///< Of the game-over screen.
  bool enableFadeDebug = true;
  float levelFadeDuration = 0.5f;  ///< Real seconds of each half of a level transition.
  Color levelFadeColor = kBlack;
  float fastForwardBlinkInterval = 0.3f;  ///< Real seconds on, and as many off.

  Handle<LevelManager> levelManager;

  // The HUD
  Handle<Label> currentLevelText;
  Handle<Label> enemyCountText, scoreText, oldRockCountText, bonusText;
  Handle<SwipeGuideUI> swipeGuideUI;
  Handle<AudioToggleButton> audioToggleButton;
  Handle<Tavix::HyperCasual::VibrationToggleButton> vibrationToggleButton;
  Handle<JumpDirectionArrow> jumpDirectionArrow;
  Handle<Image> underwaterOverlay;
  Handle<Label> riskyDiveNotificationText;
  Handle<Image> fastForwardIcon;
  Handle<Image> levelTransitionFadeImage;

  // The screens of a clear
  Handle<SceneObject> levelCompleteUI;
  Handle<Label> levelCompleteText;
  Handle<SceneObject> perfectUI;
  Handle<Image> perfectImage;
  Handle<Label> perfectText;
  Handle<SceneObject> movieCoinRewardUI;
  Handle<SceneObject> riskyDiveBonusUI;
  Handle<Label> riskyDiveBonusCountText;
  Handle<SceneObject> happeningBonusUI;
  Handle<Label> happeningBonusCountText;
  Handle<Label> totalBonusText;
  Handle<HappeningResultUI> happeningResultUI;

  // The screen of a failure
  Handle<SceneObject> gameOverUI;
  Handle<Label> gameOverText;
  Handle<Image> gameOverImage;    ///< Shown before an interstitial.
  Handle<Image> backgroundImage;  ///< What the fade prefers to darken.

  // The economy's screens, their buttons and badges, and the header
  Handle<SceneObject> canvasZumoClip, canvasSafeBank, canvasRealEstate;
  Handle<Button> zumoClipButton, bankButton, realEstateButton;
  Handle<Button> zumoClipBackButton, safeBankBackButton;
  Handle<SceneObject> zumoClipButtonBadge, bankButtonBadge, realEstateButtonBadge;
  Handle<SceneObject> headerCoinPanel, headerMovieCoinPanel;
  Handle<Label> headerMovieCoinNumText;

  void InitializeWithSystemService(Handle<Tavix::HyperCasual::SystemService> service);
  void ResetAllUI();
  void ValidateUIComponents() const;

  // Texts of the HUD

  void UpdateLevelDisplay(int currentLevel, int maxLevels);
  void SetLevelDisplayText(std::string_view text);
  void UpdateEnemyCountDisplay(int defeated, int total);
  void UpdateScoreDisplay(int score);
  void UpdateScoreWithBonus(int score, int bonus, float multiplier);
  void UpdateOldRockCountDisplay(int count, int maxCount);
  void ClearEnemyCountDisplay();
  void ClearScoreDisplay();
  void ClearOldRockCountDisplay();
  void ClearBonusText();

  // Guides and notices

  void ShowSwipeGuide();
  void HideSwipeGuide();
  bool IsSwipeGuideVisible() const;
  /// For `duration` real seconds. Of two that overlap, the first to end hides the guide.
  void ShowSwipeGuideTemporary(float duration);
  void ShowSwipeGuideTemporary(float duration, bool moveUpward);

  void ShowJumpDirectionArrow();  ///< Only on the levels for which the table allows it.
  void HideJumpDirectionArrow();
  bool IsJumpDirectionArrowVisible() const;

  void StartFastForwardBlink();
  void StopFastForwardBlink();
  void SetFastForwardAlpha(float alpha);

  void ShowRiskyDiveNotification();
  void HideRiskyDiveNotification();
  void ShowUnderwaterOverlay();
  void HideUnderwaterOverlay();

  // A clear

  /// With the reward of the level's happenings as the happening bonus.
  void ShowLevelCompleteUI(std::string_view message, bool isPerfect = false, int riskyDiveBonusCount = 0);
  void ShowLevelCompleteUI(std::string_view message, bool isPerfect, int riskyDiveBonusCount, int happeningBonus);
  void HideLevelCompleteUI();
  bool IsShowingLevelCompleteUI() const;  ///< The ordinary screen's own flag: false on a perfect clear.
  bool IsLevelCompleteUIVisible() const;  ///< Either of the two screens.

  // A failure, and the fade between levels

  void ShowGameOverUI();
  void HideGameOverUI(bool useFade = false);
  void ShowFailedImageForAd();
  void HideFailedImage();
  bool IsShowingGameOverUI() const;
  bool IsGameOverUIVisible() const;

  void StartLevelTransitionFadeOut(std::function<void()> callback);
  void StartLevelTransitionFadeIn(std::function<void()> callback);
  /// From the start of the fade-out to the end of the fade-in.
  bool IsLevelTransitionFading() const { return isLevelTransitionFading; }

  // The economy's screens

  void ShowZumoClipUI();
  void HideZumoClipUI();  ///< During an upload, finishes that first and closes a moment later.
  void ShowSafeBankUI();
  void HideSafeBankUI();
  void ShowRealEstateUI();
  void HideRealEstateUI();
  bool IsShowingZumoClipUI() const;
  bool IsShowingSafeBankUI() const;
  bool IsShowingRealEstateUI() const;
  void OnZumoClipButtonTapped();
  void OnRealEstateWindowOpened();

  void UpdateZumoClipButtonVisibility();  ///< The bank's and the real-estate button follow.
  void UpdateRealEstateButtonVisibility();
  void UpdateZumoClipButtonBadge();
  void UpdateBankButtonBadge();
  void UpdateRealEstateButtonBadge();
  void UpdateHeaderMovieCoinText();
  /// The coins waiting in the bank; without a bank, an estimate from the store.
  int64_t GetTransferWithOfflineDeposits() const;

 protected:
  void OnCreate() override;
  void OnStart() override { InitializeUI(); }

 private:
  void InitializeUI();
  const LevelTable* Table() const;
  bool TableHas(bool LevelTable::*feature) const;

  Routine ClearBonusTextLater();
  Routine ShowSwipeGuideFor(float duration);
  Routine BlinkFastForward();
  Routine BlinkRiskyDiveNotification();

  void ShowResultPanel(int riskyDiveCount, int happeningBonus);
  void ShowBonusLines(int riskyDiveCount, int happeningBonus);
  int RiskyDiveBonusValue() const;

  void PrepareFadeElements();
  Handle<Image> GetFadeTargetImage() const;
  void ReportMissingFadeTarget() const;
  Routine FadeInGameOverUI();
  Routine FadeOutGameOverUI();
  void StartLevelFade(Routine (UIManager::*fade)(std::function<void()>), std::function<void()> callback);
  Routine FadeLevelOut(std::function<void()> callback);
  Routine FadeLevelIn(std::function<void()> callback);
  Routine TweenLevelFade(float fromAlpha, float toAlpha);
  template <class... Args>
  void LogFade(fmt::format_string<Args...> text, Args&&... args) const {
    Log::InfoIf(enableFadeDebug, text, std::forward<Args>(args)...);
  }

  void InitializeMetaScreens();
  void ApplyChannelButtonRules();
  bool IsReleased(int LevelTable::*unlockLevel) const;
  void Listen(Handle<Button> button, void (UIManager::*handler)());

  bool isLevelTransitionFading = false;
  RoutineHandle levelTransitionFade, fastForwardBlink, riskyDiveNotification, bonusTextClearing;
};
