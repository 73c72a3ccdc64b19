/*
 * Finds components by type across the scene and switches them together. No list is kept between
 * calls, so components created since the last call are found too. Stopping and rearming both reset
 * the rocks' detectors before changing whether they are enabled.
 */
#include "flow/detectors.h"

#include "diver/jump_human_kill_zone_detector.h"
#include "diver/jump_human_stuck_detector.h"
#include "engine/scene/scene.h"
#include "flow/game_constants.h"
#include "throwing/rock_controller.h"
#include "throwing/rock_stuck_detector.h"

namespace {

/// The result is their number.
template <class T>
size_t SetAllEnabled(bool enabled) {
  const std::vector<Handle<T>> components = Scene::FindAll<T>();
  for (const Handle<T> component : components) {
    // The handle is tested just before use, in case enabling an earlier component has removed this
    // one.
    if (component) component->SetEnabled(enabled);
  }
  // Counts the components found, including those that already were in the wanted state.
  return components.size();
}

void ResetRockDetectors() {
  for (const auto detector : Scene::FindAll<RockStuckDetector>()) detector->ResetStuckDetector();
}

void LogStopped(std::string_view kind, size_t count) {
  Log::InfoIf(GameConstants::ENABLE_BALL_MANAGER_LOGS(), "[korvane] [検知器停止] {}: {}個", kind, count);
}

}  // namespace

void SetFailureDetectorsEnabled(bool enabled) {
  SetAllEnabled<RockStuckDetector>(enabled);
  SetAllEnabled<JumpHumanKillZoneDetector>(enabled);
}

void StopStuckDetectors() {
  ResetRockDetectors();
  for (const auto detector : Scene::FindAll<JumpHumanStuckDetector>()) detector->StopMonitoring();
  // The disabling happens while the argument is evaluated, so it takes place even when the log
  // switch is off.
  LogStopped("RockStuckDetector", SetAllEnabled<RockStuckDetector>(false));
  LogStopped("JumpHumanStuckDetector", SetAllEnabled<JumpHumanStuckDetector>(false));
  LogStopped("JumpHumanKillZoneDetector", SetAllEnabled<JumpHumanKillZoneDetector>(false));
}

void RearmStuckDetectors() {
  ResetRockDetectors();
  // Enabled separately, because SetFailureDetectorsEnabled leaves the divers' stuck detectors
  // alone.
  SetAllEnabled<JumpHumanStuckDetector>(true);
  SetFailureDetectorsEnabled(true);
}

void SetRockComponentsEnabled(bool enabled) {
  // Passing true enables the components whatever their state was before the pause.
  SetAllEnabled<RockController>(enabled);
  SetAllEnabled<RockStuckDetector>(enabled);
}
