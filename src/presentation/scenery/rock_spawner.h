#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

/// Keeps dropping rocks from above its object. They go when it does.
class RockSpawner : public Component {
 public:
  Template rockPrefab;
  float minScale = 0.5f;
  float maxScale = 2;
  float spawnRadius = 10;
  float spawnHeight = 30;
  float spawnInterval = 0.5f;  ///< Seconds.
  float minInitialSpeed = 5;
  float maxInitialSpeed = 15;
  float maxAngleDeviation = 15;  ///< Degrees from straight down.

  const std::vector<Handle<SceneObject>>& Rocks() const { return rocks; }

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void SpawnRock();
  Vec3 DrawVelocity() const;

  std::vector<Handle<SceneObject>> rocks;
  double nextSpawnTime = 0;
};
