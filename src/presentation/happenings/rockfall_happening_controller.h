#pragma once

#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "presentation/happenings/base_happening_controller.h"

/// Rains rocks on the place that the player is aiming at.
class RockfallHappeningController : public BaseHappeningController {
 public:
  Template rockPrefab;
  int rockCount = 20;
  float spawnRadius = 10;
  float spawnHeight = 50;             ///< Above the landing point.
  float spawnDelayFromDragStart = 0;  ///< Seconds.
  float spawnInterval = 0.1f;         ///< The least time between two rocks.
  float spawnDuration = 2;            ///< The most that the random pauses between the rocks add up to.
  bool enableCameraShake = true;
  float shakeIntensity = 0.3f;
  float shakeDuration = 0.5f;
  bool enableRockfallSE = true;
  std::string rockfallSEKey = "rockfall";

  void StartIdling() override { BeginIdling(); }
  void ExecuteAction() override;
  void Cleanup() override;
  void ResetForRetry() override;

 private:
  void ResetState() override;
  void EndRain();
  void Rumble() const;
  void DropRock(Vec3 target);
  Routine Rain();

  std::vector<Handle<SceneObject>> _spawnedRocks;
};
