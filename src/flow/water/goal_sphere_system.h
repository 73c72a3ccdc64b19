#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/per_launch.h"
#include "engine/scene/component.h"
#include "flow/scene_contract.h"

class Material;

/// Places the goal where a rock lands, and judges the dive. The goal is a trigger sphere with a smaller one inside.
/// Touching the outer one clears the level; reaching the inner one within a short window makes the clear perfect.
class GoalSphereSystem : public Component {
 public:
  enum class GoalJudgmentState { None, Normal, WaitingPerfect, Perfect, Complete };

  float goalSphereScale = 2.5f;  ///< The outer sphere's diameter, in metres.
  float goalSphereLifetime = 0;  ///< Seconds; 0 keeps the spheres.
  std::shared_ptr<Material> goalSphereMaterial;
  float perfectSphereScaleRatio = 0.5f;
  float perfectWaitTime = 0.1f;  ///< The window, in seconds of game time.
  bool showPerfectSphere = false;
  Color perfectSphereColor{1, 0.92156863f, 0.015686275f, 1};
  int goalSphereLayer = 0;
  std::string playerTag{Tag::kPlayer};  ///< When empty, a diver under walking control counts.
  Handle<SceneObject> playerObject;     ///< For the underwater camera. The water surface keeps it the current diver.
  bool enableDebugLogs = false;
  bool showGoalSphere = false;
  Color debugSphereColor{0, 1, 0, 1};

  // The attempt's result, which outlives a scene.
  static bool IsGameResultDecided() { return result->isGameResultDecided; }
  static bool IsPlayerAtGoal() { return result->isPlayerAtGoal; }
  static void ResetGameResult();
  static void SetPlayerInWater() { result->isPlayerInWater = true; }
  /// These two fail the attempt, unless it is decided or being judged.
  static void NotifyPlayerInWater() { NotifyFailure(true); }
  static void NotifyPlayerCliffCollision() { NotifyFailure(false); }

  void CreateGoalSphere(Vec3 position, bool isFromNPC = false);
  void DestroyGoalSphere();  ///< Removes every pair, and ends a judgement.
  bool HasGoalSphere() const { return currentGoalSphere || currentPerfectSphere; }
  /// The outer spheres. Some may already be destroyed.
  const std::vector<Handle<SceneObject>>& GetActiveGoalSpheres() const { return activeGoalSpheres; }

  void OnPlayerReachedGoal(Collider& player);
  void OnPlayerReachedPerfectGoal(Collider& player);
  bool IsJudgmentInProgress() const;

  bool EnableDebugLogs() const { return enableDebugLogs; }
  void DebugStatus() const;

 private:
  friend class GoalSphereSystemExtensions;

  struct Result {
    bool isGameResultDecided;
    bool isPlayerAtGoal;
    bool isPlayerInWater;
  };

  static void NotifyFailure(bool isWaterLanding);
  SceneObject& CreateSphere(std::string_view kind, Vec3 position, float scale, bool isVisible, Color color) const;
  Routine DestroyAfterLifetime();
  bool IsValidPlayer(const Collider& collider) const;
  Routine WaitForPerfect();
  void CompleteJudgment(bool isPerfect);
  Routine SwitchCameraAfterJudgment();
  void EndJudgment();
  void LogIgnored(const Collider& collider, std::string_view reason) const;

  static inline PerLaunch<Result> result;

  GoalJudgmentState currentJudgmentState = GoalJudgmentState::None;
  RoutineHandle perfectWait;
  Handle<SceneObject> currentGoalSphere;
  Handle<SceneObject> currentPerfectSphere;
  std::vector<Handle<SceneObject>> activeGoalSpheres;
  std::vector<Handle<SceneObject>> activePerfectSpheres;
  std::vector<Handle<SceneObject>> npcGoalSpheres;  ///< These two are also in the active lists.
  std::vector<Handle<SceneObject>> npcPerfectSpheres;
};

/// Questions about a goal system's spheres, each with a neutral answer when there is no system.
class GoalSphereSystemExtensions {
 public:
  static bool IsPlayerInsideAnyGoalSphere(Handle<GoalSphereSystem> system, Vec3 playerPosition);
  static void ClearNPCMarkers(Handle<GoalSphereSystem> system);
  static std::optional<Vec3> GetLatestNPCGoalSpherePosition(Handle<GoalSphereSystem> system);
  static std::optional<Vec3> GetNearestNPCGoalSpherePosition(Handle<GoalSphereSystem> system, Vec3 npcPosition);
};
