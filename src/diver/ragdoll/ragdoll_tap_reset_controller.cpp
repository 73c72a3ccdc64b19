/*
 * Turns a press into a fast-forward toggle or a level restart, once the checks in OnFrame pass.
 * Both paths share hasResetTriggered: in the first it means that fast-forward is on, in the second
 * that a retry has been asked for, which blocks further ones until ResetTriggerFlag.
 */
#include "diver/ragdoll/ragdoll_tap_reset_controller.h"

#include "diver/jump_human_flick_jump_controller.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "flow/game_manager.h"
#include "flow/levels/level_table.h"
#include "flow/time_scale_manager.h"
#include "interface/ui_manager.h"

namespace {
constexpr float kFastForwardScale = 3;
}

void RagdollTapResetController::OnFrame() {
  if (!Input::Pressed() || !TableEnables(&LevelTable::enableParabolicJumpSystem) || !IsRagdollOut()) return;
  if (Ui::IsPointerOverUi()) return;  // A press on a button is for the button, not a retry.
  const Handle<GameManager> game = GameManager::Instance;
  if (game && game->IsProcessingClear()) return;

  if (TableEnables(&LevelTable::failedFastForward)) {
    ToggleFastForward();
  } else if (!hasResetTriggered && !(game && game->IsRestarting())) {
    Retry();  // Also in a failure's wait, whose own retry it then replaces; but one retry at a time.
  }
}

// The lookup through the current diver runs only while the handle is empty, and its result is
// kept. A ragdoll that is missing or still inactive counts as not out.
bool RagdollTapResetController::IsRagdollOut() {
  const Handle<JumpHumanFlickJumpController> diver = JumpHumanFlickJumpController::Current;
  if (!ragdollObject && diver) {
    if (const auto detector = diver->Object().Get<JumpHumanCliffImpactDetector>()) {
      ragdollObject = detector->ragdollObject;
    }
  }
  return ragdollObject && ragdollObject->IsActive();
}

void RagdollTapResetController::ToggleFastForward() {
  hasResetTriggered = !hasResetTriggered;
  Log::InfoIf(enableDebugLogs, "[korvane] [ラグドールリセット] 早送り: {}", hasResetTriggered);

  // The flag is already flipped here, so false means this press ends the fast-forward.
  if (!hasResetTriggered) {
    ResetTimeScale();
    if (UIManager::Instance) UIManager::Instance->StopFastForwardBlink();
    return;
  }

  if (TimeScaleManager::Instance) {
    TimeScaleManager::Instance->StartFastForward(kFastForwardScale);
  } else {
    Time::SetScale(kFastForwardScale);
  }
  if (UIManager::Instance) UIManager::Instance->StartFastForwardBlink();
}

void RagdollTapResetController::Retry() {
  // Set before the restart is requested, so that another press cannot request a second one.
  hasResetTriggered = true;
  ResetTimeScale();
  if (!GameManager::Instance) return Log::Warning("[korvane] [ラグドールリセット] GameManagerが見つかりません");
  GameManager::Instance->RestartCurrentLevel();
}
