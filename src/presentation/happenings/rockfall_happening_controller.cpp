/*
 * Drops rocks one by one around the predicted landing point, in a routine that the action starts.
 * Each rock is kept in a list, so that cleanup, retry and reset can all go through EndRain, which
 * stops the routine and removes what has fallen. Without a rock template the action completes at
 * once.
 */
#include "presentation/happenings/rockfall_happening_controller.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/stagecraft.h"

void RockfallHappeningController::ExecuteAction() {
  if (!BeginExecuting()) return;
  if (!rockPrefab) return Complete();
  StartRoutine(Rain());
}

Routine RockfallHappeningController::Rain() {
  if (spawnDelayFromDragStart > 0) co_await WaitSeconds(spawnDelayFromDragStart);
  // Read after the delay, so the rocks follow the aim of that moment. With no landing point the
  // loop is skipped and the happening just completes.
  const std::optional<Vec3> target = PredictedLanding();
  if (target) Rumble();
  for (int i = 0; target && i < rockCount; ++i) {
    DropRock(*target);
    // With 20 rocks, an interval of 0.1 and a duration of 2, each pause is 0.1 to 0.2 seconds, so
    // the rain lasts 2 to 4 seconds.
    const float pause = spawnInterval + Random::Range(0.0f, spawnDuration / static_cast<float>(rockCount));
    co_await WaitSeconds(pause);
  }
  Complete();
}

void RockfallHappeningController::Rumble() const {
  // Only the shake depends on the aiming line being visible; the sound does not.
  if (enableCameraShake && IsAimingLineVisible() && CameraManager::Instance) {
    CameraManager::Instance->TriggerShake(shakeIntensity, shakeDuration);
  }
  PlayEffectIf(enableRockfallSE, rockfallSEKey);
}

void RockfallHappeningController::DropRock(Vec3 target) {
  const Vec3 position = target + RandomInDisc(spawnRadius) + kUp * spawnHeight;
  _spawnedRocks.emplace_back(Scene::Instantiate(rockPrefab, {.position = position, .rotation = Random::Rotation()}));
}

void RockfallHappeningController::Cleanup() {
  EndRain();
  BaseHappeningController::Cleanup();
}

void RockfallHappeningController::ResetForRetry() {
  EndRain();
  BaseHappeningController::ResetForRetry();
}

void RockfallHappeningController::ResetState() {
  EndRain();
  BaseHappeningController::ResetState();
}

void RockfallHappeningController::EndRain() {
  // The routine stops first, or it could go on dropping rocks after the list was emptied.
  StopAllRoutines();
  for (const Handle<SceneObject> rock : std::exchange(_spawnedRocks, {})) {
    if (rock) rock->Destroy();
  }
}
