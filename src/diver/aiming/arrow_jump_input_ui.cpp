/*
 * Shows the direction and power of an aim that the trajectory singleton computes. UpdateInput
 * copies both from there, so the trajectory must take in the new finger position first, or the
 * gauge shows the previous one. Updates are ignored unless Show has found a root to display.
 */
#include "diver/aiming/arrow_jump_input_ui.h"

#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/ui/widgets/image.h"

void ArrowJumpInputUI::OnCreate() {
  if (Instance) return Object().Destroy();
  Instance = this;
  Hide();
}

void ArrowJumpInputUI::Show(Vec2 startScreenPos) {
  if (!arrowUIRoot) return;

  currentDirection = currentPower = 0;
  lastScreenPosition = startScreenPos;
  UpdateVisuals();
  arrowUIRoot->SetActive(true);
  isVisible = true;
}

void ArrowJumpInputUI::Hide() {
  if (arrowUIRoot) arrowUIRoot->SetActive(false);
  isVisible = false;
}

void ArrowJumpInputUI::UpdateInput(Vec2 currentScreenPos, bool /*autoFlipEnabled*/) {
  if (!isVisible) return;

  lastScreenPosition = currentScreenPos;
  if (const Handle<ParabolicJumpTrajectory> trajectory = ParabolicJumpTrajectory::Instance) {
    currentDirection = trajectory->GetCurrentDirectionAngle();
    currentPower = trajectory->GetCurrentPower();
  }
  UpdateVisuals();
}

void ArrowJumpInputUI::UpdateVisuals() const {
  if (arrowPivot) arrowPivot->SetLocalRotation(Euler(0, 0, -currentDirection));
  if (!greenFillImage) return;
  greenFillImage->fillAmount = currentPower;
  greenFillImage->color = PowerColor();
}

Color ArrowJumpInputUI::PowerColor() const {
  if (powerColors.empty()) return {0, 1, 0, 1};
  // With five colours, a power of 0.5 gives 2.5 and so band 2. Full power gives 5, one past the
  // end, which the next line brings back to 4.
  const auto band = static_cast<size_t>(currentPower * static_cast<float>(powerColors.size()));
  return powerColors[std::min(band, powerColors.size() - 1)];
}
