/*
 * Moves an arrow along a vertical path in a loop: each frame advances a progress from 0 to 1 and
 * places the arrow that share of the distance from its base position. Showing and hiding switch
 * the flag and the object together, and the direction sets where the path starts.
 */
#include "interface/swipe_guide_ui.h"

#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kDownwardStartDrop = 200;  ///< Pixels.

}  // namespace

void SwipeGuideUI::OnCreate() {
  if (!arrowTransform) arrowTransform = Object().Get<UiRect>();
  // Must come before Hide, which puts the arrow back at originalPosition.
  if (arrowTransform) originalPosition = currentBasePosition = arrowTransform->position;
  Hide();
}

void SwipeGuideUI::OnFrame() {
  if (!isVisible) return;
  moveProgress += Progress(Time::Delta(), animationDuration);
  if (moveProgress >= 1) moveProgress = 0;
  PlaceArrow(currentBasePosition + Vec2(0, (moveUpward ? moveDistance : -moveDistance) * moveProgress));
}

void SwipeGuideUI::Show() {
  isVisible = true;
  Object().SetActive(true);
  moveProgress = 0;
  PlaceArrow(currentBasePosition);
  if (canvasGroup) canvasGroup->alpha = 1;
  Log::InfoIf(enableDebugLogs, "[korvane] [スワイプガイド] 表示");
}

void SwipeGuideUI::Hide() {
  isVisible = false;
  Object().SetActive(false);
  PlaceArrow(originalPosition);
  Log::InfoIf(enableDebugLogs, "[korvane] [スワイプガイド] 非表示");
}

void SwipeGuideUI::SetMoveDirection(bool upward) {
  moveUpward = upward;
  // Starts from originalPosition and not from the current base, so repeated calls do not add up
  // the drop.
  currentBasePosition = originalPosition - Vec2(0, upward ? 0 : kDownwardStartDrop);
  if (!arrowTransform) return;
  SceneObject& arrow = arrowTransform->Object();
  // The absolute value makes a repeated call harmless: a y scale of 1 or -1 becomes -1 for
  // downward either way.
  const float height = std::abs(arrow.LocalScale().y);
  arrow.SetLocalScale(WithY(arrow.LocalScale(), upward ? height : -height));
}

void SwipeGuideUI::DebugStatus() const {
  Log::Info("=== SwipeGuideUI状態 ===");
  Log::Info("表示中: {}", isVisible);
  Log::Info("アクティブ: {}", Object().IsActive());
  Log::Info("現在位置: {}", arrowTransform ? fmt::format("{}", arrowTransform->position) : "null");
  Log::Info("初期位置: {}", originalPosition);
  Log::Info("アニメーション進行度: {}", moveProgress);
}

void SwipeGuideUI::PlaceArrow(Vec2 position) {
  if (arrowTransform) arrowTransform->position = position;
}
