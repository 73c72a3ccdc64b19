// What darkens the picture: the game-over screen, and the fade between levels.

#include "engine/core/scope_exit.h"
#include "engine/ui/widgets/image.h"
#include "flow/game_constants.h"
#include "interface/elements.h"
#include "interface/ui_manager.h"

namespace {

constexpr float kFadeOutSeconds = 0.5f;
constexpr float kProgressLogInterval = 0.2f;

// Serves the logs, where a missing graphic reads as transparent.
Color ColorOf(Handle<Graphic> graphic) { return graphic ? graphic->color : kTransparent; }

bool LogsScreens() { return GameConstants::ENABLE_BALL_MANAGER_LOGS(); }

// Calling an empty std::function throws, so a caller that needs no callback may pass an empty one.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

// The game-over screen

void UIManager::ShowGameOverUI() {
  // Everything below uses gameOverUI, so a missing one ends the call here. The elements are made
  // transparent before the screen is switched on, and only then does the fade start.
  if (!gameOverUI) return Log::ErrorIf(enableFadeDebug, "[korvane] [ShowGameOverUI] gameOverUIが設定されていません");
  LogFade("[korvane] [ShowGameOverUI] 開始 - UI要素を透明化してから有効化");
  PrepareFadeElements();
  gameOverUI->SetActive(true);
  SetText(gameOverText, "失敗");
  StartRoutine(FadeInGameOverUI());
  Log::InfoIf(LogsScreens(), "[korvane] [ゲームオーバーUI] Failed画面を表示（フェードイン開始）");
}

void UIManager::PrepareFadeElements() {
  // The screen is on while its elements are found and cleared, and then as it was. No frame passes in between, so
  // none of it is drawn before the fade has made it clear.
  const bool wasShown = gameOverUI->IsActiveSelf();
  if (!gameOverUI->IsActive()) gameOverUI->SetActive(true);
  // Puts the earlier state back on leaving the function, whichever elements were found.
  const ScopeExit restore([this, wasShown] { gameOverUI->SetActive(wasShown); });

  if (const Handle<Image> background = GetFadeTargetImage()) {
    background->color = kTransparent;
    LogFade("[korvane] [PrepareFade] 背景を透明化: {}", background->Object().name);
  }
  if (gameOverText) {
    gameOverText->color = kWhite.WithAlpha(0);
    LogFade("[korvane] [PrepareFade] テキストを透明化: {}", gameOverText->Object().name);
  }
}

// The first image present wins, so the order of the list is the order of preference. The whole
// list is built before the search and reads gameOverUI, so callers must have checked that it is
// set. When nothing is found the result is an empty handle.
Handle<Image> UIManager::GetFadeTargetImage() const {
  const std::pair<Handle<Image>, std::string_view> choices[] = {
      {backgroundImage, "Inspector設定のbackgroundImage"},
      {gameOverUI->Get<Image>(), "gameOverUI直接のImage"},
      {gameOverUI->GetInChildren<Image>(), "子要素のImage"},
      {gameOverImage, "gameOverImage"},
  };
  for (const auto& [image, source] : choices) {
    if (!image) continue;
    LogFade("[korvane] [Image検出] {}を使用: {}", source, image->Object().name);
    return image;
  }
  if (enableFadeDebug) ReportMissingFadeTarget();
  return {};
}

void UIManager::ReportMissingFadeTarget() const {
  Log::Error("[korvane] [Image検出失敗] フェード対象のImageが見つかりません");
  // Inactive images are listed too, so the log also reveals one that is merely switched off.
  const std::vector<Handle<Image>> images = gameOverUI->GetAllInChildren<Image>(Inactive::Include);
  Log::Info("[korvane] [Image検出] gameOverUI内の全Image: {}個", images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    Log::Info("  [{}] {} (active: {})", i, images[i]->Object().name, IsOnScreen(images[i]));
  }
}

Routine UIManager::FadeInGameOverUI() {
  if (!gameOverUI) {
    Log::ErrorIf(enableFadeDebug, "[korvane] [フェードエラー] gameOverUIが設定されていません");
    co_return;
  }
  // Searches again with the same order of preference, now with the screen switched on. Without an
  // image the routine ends here, and the text keeps the alpha of 0 that the preparation gave it.
  const Handle<Image> background = GetFadeTargetImage();
  if (!background) {
    Log::ErrorIf(enableFadeDebug, "[korvane] [フェードエラー] フェード対象のImageコンポーネントが見つかりません");
    co_return;
  }

  LogFade("[korvane] [フェード開始] 対象Image: {}, 現在の色: {}", background->Object().name, background->color);
  LogFade("[korvane] [フェード開始] 透明(0)から暗い背景({})へ, 時間: {}秒", targetBackgroundAlpha, fadeInDuration);
  LogFade("[korvane] [フェード確認] 背景初期アルファ: {}", background->color.a);
  LogFade("[korvane] [フェード確認] テキスト初期アルファ: {}", ColorOf(gameOverText).a);

  const auto darken = [this, background](float t) {
    // The background stops at the target while the text becomes fully opaque: with a target of
    // 0.8, t = 0.5 gives alphas of 0.4 and 0.5.
    SetColor(background, kBlack.WithAlpha(targetBackgroundAlpha * t));
    SetColor(gameOverText, kWhite.WithAlpha(t));
    // Lets about one message through per interval: the remainder is smaller than the frame's
    // length only just after a multiple of 0.2 s. With frames of 0.016 s and a fade of 1 s, t =
    // 0.208 leaves 0.008 and logs, while t = 0.224 leaves 0.024 and returns.
    if (Time::RealDelta() <= std::fmod(t * fadeInDuration, kProgressLogInterval)) return;
    LogFade("[korvane] [フェード進行] 進行度: {:.2f}, 背景α: {:.2f}, テキストα: {:.2f}", t, targetBackgroundAlpha * t,
            t);
  };
  // Sets the starting colours and lets a frame pass, so the fade begins from a clear picture.
  darken(0);
  co_await NextFrame();
  // Runs on real time, so a slowed or stopped game clock does not hold it up.
  co_await Tween(fadeInDuration, darken, Clock::Real);

  LogFade("[korvane] [フェード完了] 最終背景色: {}, 最終テキスト色: {}", ColorOf(background), ColorOf(gameOverText));
}

// With a fade this only starts the routine, and the screen is still up on return. Without one it
// is hidden at once.
void UIManager::HideGameOverUI(bool useFade) {
  if (useFade) {
    StartRoutine(FadeOutGameOverUI());
  } else {
    SetShown(gameOverUI, false);
  }
  Log::InfoIf(LogsScreens(), "[korvane] [ゲームオーバーUI] Failed画面を非表示 (フェード: {})", useFade);
}

Routine UIManager::FadeOutGameOverUI() {
  if (!IsShown(gameOverUI)) co_return;
  const Handle<Image> background = gameOverUI->GetInChildren<Image>();
  if (!background) {
    gameOverUI->SetActive(false);
    co_return;
  }

  // The alpha at the start is captured as the full value, and each step takes a share of it: from
  // 0.8, halfway through gives 0.4.
  const auto show = [this, background, fullAlpha = background->color.a](float share) {
    SetAlpha(background, fullAlpha * share);
    SetAlpha(gameOverText, fullAlpha * share);
  };
  co_await Tween(kFadeOutSeconds, [show](float t) { show(1 - t); });
  SetShown(gameOverUI, false);
  // Restores the alphas once the screen is off. Otherwise a later showing without a fade, as in
  // ShowFailedImageForAd, would find them at 0.
  show(1);
  Log::InfoIf(LogsScreens(), "[korvane] [ゲームオーバーUI] フェードアウト完了");
}

// The image is shown together with the whole game-over screen, at once and without the preparation
// for a fade. HideFailedImage undoes both.
void UIManager::ShowFailedImageForAd() {
  SetShown(gameOverUI, true);
  SetShown(gameOverImage, true);
}

void UIManager::HideFailedImage() {
  SetShown(gameOverImage, false);
  SetShown(gameOverUI, false);
}

bool UIManager::IsShowingGameOverUI() const { return IsShown(gameOverUI); }
bool UIManager::IsGameOverUIVisible() const { return IsOnScreen(gameOverUI); }

// The fade between levels

void UIManager::StartLevelTransitionFadeOut(std::function<void()> callback) {
  // A refused request does not run its callback, so a caller must not count on it while a
  // transition is under way.
  if (isLevelTransitionFading) {
    return Log::WarningIf(enableFadeDebug, "[korvane] [レベル遷移フェード] 既にフェード中のため処理をスキップ");
  }
  StartLevelFade(&UIManager::FadeLevelOut, std::move(callback));
}

// Has no check of the flag: after a fade-out the flag is still set, and a check would block the
// second half of the transition.
void UIManager::StartLevelTransitionFadeIn(std::function<void()> callback) {
  StartLevelFade(&UIManager::FadeLevelIn, std::move(callback));
}

void UIManager::StartLevelFade(Routine (UIManager::*fade)(std::function<void()>), std::function<void()> callback) {
  // Without an image there is nothing to fade, so the callback runs at once, before this call
  // returns, and the fading flag is not touched.
  if (!levelTransitionFadeImage) return Call(callback);
  // Two fades would otherwise write to the same image in turn. A fade stopped midway does not
  // reach its callback.
  levelTransitionFade.Stop();
  levelTransitionFade = StartRoutine((this->*fade)(std::move(callback)));
}

Routine UIManager::FadeLevelOut(std::function<void()> callback) {
  isLevelTransitionFading = true;
  LogFade("[korvane] [レベル遷移フェード] フェードアウト開始 - 時間: {}秒", levelFadeDuration);
  co_await TweenLevelFade(0, 1);
  LogFade("[korvane] [レベル遷移フェード] フェードアウト完了");
  // Runs while the image covers the picture at full alpha, so the level can be changed behind it.
  // The flag and the image stay on until FadeLevelIn ends.
  Call(callback);
}

Routine UIManager::FadeLevelIn(std::function<void()> callback) {
  LogFade("[korvane] [レベル遷移フェード] フェードイン開始 - 時間: {}秒", levelFadeDuration);
  co_await TweenLevelFade(1, 0);
  SetShown(levelTransitionFadeImage, false);
  // Cleared before the callback, so that the callback can start the next fade-out without being
  // refused.
  isLevelTransitionFading = false;
  LogFade("[korvane] [レベル遷移フェード] フェードイン完了");
  Call(callback);
}

Routine UIManager::TweenLevelFade(float fromAlpha, float toAlpha) {
  // Blends the alpha only and takes the colour from levelFadeColor: at t = 0.25 a fade from 0 to 1
  // has an alpha of 0.25, and one from 1 to 0 has 0.75.
  const auto apply = [this, fromAlpha, toAlpha](float t) {
    SetColor(levelTransitionFadeImage, levelFadeColor.WithAlpha(Lerp(fromAlpha, toAlpha, t)));
  };
  SetShown(levelTransitionFadeImage, true);
  co_await Tween(levelFadeDuration, apply, Clock::Real);
}
