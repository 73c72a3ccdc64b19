#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

/// A school of fish: spawns them, and now and then moves the goal that they swim toward.
class GlobalFlock : public Component {
 public:
  static constexpr std::string_view kGoalName = "GoalPositionDebug";

  int Velocity = 10;  ///< Metres a second.
  int NumSpawn = 10;
  int GoalFrequency = 8;  ///< The chance in 10000, each frame, that the goal moves.
  float TurnSpeed = 5;
  int TurnProximity = 10;  ///< Fish turn back this near to the goal.
  std::vector<Template> Prefabs;
  Handle<SceneObject> BoidManager;        ///< Its own object, in whose box collider the fish begin.
  Handle<SceneObject> FreedomBox;         ///< A child whose box collider the goal stays in; the parent of the fish.
  Handle<SceneObject> goalPositionDebug;  ///< The goal: the child of `FreedomBox` named `kGoalName`.
  bool DebugVisibility = false;
  std::vector<Handle<SceneObject>> AllFish;

 private:
  void OnCreate() override { BoidManager = Object(); }
  void OnStart() override;
  void OnFrame() override;
  void MoveGoal();
  void SpawnFish();
};
