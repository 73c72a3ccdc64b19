/*
 * Spawns a school of fish at start and later moves the goal object at random moments. Spawn points
 * and goal positions both come from `RandomPointIn`, which picks a point in an object's box
 * collider, or the object's own position when it has none.
 */
#include "presentation/decoration/global_flock.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "presentation/decoration/flock.h"

namespace {

constexpr int kGoalOdds = 10000;

Vec3 RandomPointIn(const SceneObject& volume) {
  const Handle<BoxCollider> box = volume.Get<BoxCollider>();
  if (!box) return volume.Position();
  const Vec3 share{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
  return volume.ToWorld(box->center + share * box->size);
}

}  // namespace

void GlobalFlock::OnStart() {
  DebugVisibility = false;
  MoveGoal();
  for (int i = 0; i < NumSpawn && !Prefabs.empty(); ++i) SpawnFish();
}

void GlobalFlock::OnFrame() {
  // The roll is made per frame, so the pace follows the frame rate: at 60 frames a second, 8 in
  // 10000 gives a move about every 21 seconds.
  if (Random::Range(0, kGoalOdds) < GoalFrequency) MoveGoal();
}

void GlobalFlock::MoveGoal() {
  if (goalPositionDebug && FreedomBox) goalPositionDebug->SetPosition(RandomPointIn(*FreedomBox));
}

void GlobalFlock::SpawnFish() {
  const Template& kind = Prefabs[Random::Range(0, static_cast<int>(Prefabs.size()))];
  SceneObject& fish = Scene::Instantiate(kind, {RandomPointIn(*BoidManager), Quat(), FreedomBox});
  fish.Add<Flock>();
  AllFish.emplace_back(fish);
}
