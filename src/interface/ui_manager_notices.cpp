// What the HUD shows during an attempt: guides, blinking notices and the underwater overlay.

#include "diver/jump_direction_arrow.h"
#include "engine/ui/widgets/image.h"
#include "flow/levels/level_manager.h"
#include "interface/elements.h"
#include "interface/swipe_guide_ui.h"
#include "interface/ui_manager.h"

namespace {

constexpr int kNoticeBlinks = 3;
constexpr float kNoticeBlinkSeconds = 1.0f / 3;
constexpr float kNoticeDimmingSeconds = 0.8f * kNoticeBlinkSeconds;
constexpr Color kNoticeRed{1, 0, 0, 1};
constexpr Color kNoticeDarkRed{0.3f, 0, 0, 1};

}  // namespace

// The swipe guide

void UIManager::ShowSwipeGuide() {
  if (swipeGuideUI) swipeGuideUI->Show();
}

void UIManager::HideSwipeGuide() {
  if (swipeGuideUI) swipeGuideUI->Hide();
}

bool UIManager::IsSwipeGuideVisible() const { return swipeGuideUI && swipeGuideUI->IsVisible(); }

void UIManager::ShowSwipeGuideTemporary(float duration) { StartRoutine(ShowSwipeGuideFor(duration)); }

void UIManager::ShowSwipeGuideTemporary(float duration, bool moveUpward) {
  // The direction is set before the guide appears, so that it already points the right way when it
  // is first shown.
  if (swipeGuideUI) swipeGuideUI->SetMoveDirection(moveUpward);
  ShowSwipeGuideTemporary(duration);
}

// The wait counts real seconds, so slowed game time does not keep the guide up for longer.
Routine UIManager::ShowSwipeGuideFor(float duration) {
  ShowSwipeGuide();
  co_await WaitRealSeconds(duration);
  HideSwipeGuide();
}

// The direction arrow

void UIManager::ShowJumpDirectionArrow() {
  const LevelTable* table = Table();
  // Without a level table the arrow is allowed on every level. With one, the maximum level itself
  // still counts: a maximum of 5 shows the arrow on level 5 and not on level 6.
  const bool isAllowed =
      !table || (table->enableJumpDirectionArrow && levelManager->CurrentLevel() <= table->jumpDirectionArrowMaxLevel);
  if (jumpDirectionArrow && isAllowed) jumpDirectionArrow->Show();
}

void UIManager::HideJumpDirectionArrow() {
  if (jumpDirectionArrow) jumpDirectionArrow->Hide();
}

bool UIManager::IsJumpDirectionArrowVisible() const { return jumpDirectionArrow && jumpDirectionArrow->IsVisible(); }

// The fast-forward icon

void UIManager::StartFastForwardBlink() {
  if (!fastForwardIcon) return;
  // Two loops running at once would set the alpha against each other, so the old one ends before
  // another starts.
  fastForwardBlink.Stop();
  fastForwardBlink = StartRoutine(BlinkFastForward());
}

void UIManager::StopFastForwardBlink() {
  // The loop goes first, because a later step of it could light the icon again after it was
  // cleared.
  fastForwardBlink.Stop();
  SetFastForwardAlpha(0);
}

// Never ends by itself. It starts lit and changes at each interval until the handle is stopped.
Routine UIManager::BlinkFastForward() {
  for (bool isLit = true;; isLit = !isLit) {
    SetFastForwardAlpha(isLit ? 1 : 0);
    co_await WaitRealSeconds(fastForwardBlinkInterval);
  }
}

void UIManager::SetFastForwardAlpha(float alpha) {
  if (!fastForwardIcon) return;
  fastForwardIcon->Object().Visit(Inactive::Include,
                                  [alpha](const SceneObject& part) { SetAlpha(part.Get<Image>(), alpha); });
}

// The risky-dive notice

void UIManager::ShowRiskyDiveNotification() {
  if (!riskyDiveNotificationText) return;
  // A repeated call starts the notice over from its first blink instead of running two side by
  // side.
  riskyDiveNotification.Stop();
  riskyDiveNotification = StartRoutine(BlinkRiskyDiveNotification());
}

void UIManager::HideRiskyDiveNotification() {
  riskyDiveNotification.Stop();
  SetShown(riskyDiveNotificationText, false);
}

Routine UIManager::BlinkRiskyDiveNotification() {
  SetShown(riskyDiveNotificationText, true);
  for (int blink = 0; blink < kNoticeBlinks; ++blink) {
    for (float elapsed = 0; elapsed < kNoticeBlinkSeconds;) {
      // Halfway through the dimming, at about 0.13 s, darkness is 0.5 and the red channel is 0.65.
      // After 0.27 s it drops to 0, which snaps the text back to bright red until the next blink.
      const float darkness = elapsed < kNoticeDimmingSeconds ? elapsed / kNoticeDimmingSeconds : 0;
      SetColor(riskyDiveNotificationText, Lerp(kNoticeRed, kNoticeDarkRed, darkness));
      // The time is added after drawing, so each blink has a first frame at full red.
      elapsed += Time::RealDelta();
      co_await NextFrame();
    }
  }
  SetShown(riskyDiveNotificationText, false);
}

// The underwater overlay

void UIManager::ShowUnderwaterOverlay() { SetShown(underwaterOverlay, true); }
void UIManager::HideUnderwaterOverlay() { SetShown(underwaterOverlay, false); }
