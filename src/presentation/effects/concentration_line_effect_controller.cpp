/*
 * Shows the line object once a watched body's vertical speed reaches the threshold.
 * `StartMonitoring` supplies the body, and `OnFrame` then polls its speed until the lines come on.
 * The level table can block both of these steps, but not hiding.
 */
#include "presentation/effects/concentration_line_effect_controller.h"

#include "engine/physics/rigid_body.h"
#include "flow/levels/level_table.h"

namespace {

bool AreLinesEnabled() { return TableEnables(&LevelTable::enableConcentrationLineEffect); }

}  // namespace

void ConcentrationLineEffectController::OnCreate() {
  if (Instance) return Object().Destroy();
  Instance = this;
  ShowLines(false);
}

void ConcentrationLineEffectController::OnFrame() {
  if (!isMonitoring || isEffectActive || !playerRigidbody || !AreLinesEnabled()) return;
  // The sign is dropped, so a climb at 15 metres a second counts as much as a fall.
  if (std::abs(playerRigidbody->Velocity().y) >= fallSpeedThreshold) ShowLines(true);
}

void ConcentrationLineEffectController::StartMonitoring(Handle<RigidBody> rb) {
  if (!AreLinesEnabled()) return;
  playerRigidbody = rb;
  isEffectActive = false;
  isMonitoring = true;
}

void ConcentrationLineEffectController::StopMonitoringAndHideEffect() {
  isMonitoring = false;
  playerRigidbody = {};
  HideEffect();
}

// Monitoring stays on, so the lines come back on a later frame if the body is still fast.
void ConcentrationLineEffectController::HideEffect() {
  if (isEffectActive) ShowLines(false);
}

void ConcentrationLineEffectController::Reset() {
  StopMonitoringAndHideEffect();
  ShowLines(false);
}

void ConcentrationLineEffectController::ShowLines(bool shown) {
  isEffectActive = shown;
  if (concentrationLineEffect) concentrationLineEffect->SetActive(shown);
}
