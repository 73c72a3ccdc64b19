#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "flow/utility/component_cache.h"

class RockController;
struct GameBalanceConfig;

/// Owns the player's rocks: puts one in the thrower's hand for each attempt, and clears them away afterwards. A rock
/// waits in the hand for as long as it is active and its `RockController` is enabled.
///
/// Old-rock keeping is in ball_manager_old_rocks.cpp, the diagnostics in ball_manager_diagnostics.cpp. The start step
/// must come after the level manager's.
class BallManager : public Component {
 public:
  std::vector<Template> throwableObjects;  ///< Level n throws entry (n - 1) modulo their number.
  Handle<SceneObject> spawnPoint;          ///< Required. Where a rock waits when there is no hand.
  std::shared_ptr<const GameBalanceConfig> balanceConfig;
  bool resetCameraOnSpawn = true;
  float respawnDelay = 2;  ///< These two only show in the diagnostics.
  bool keepOldRocks = false;
  bool preventPhysicalInterference = true;
  float oldRockPhysicsDisableDelay = 2;  ///< Seconds.
  int maxOldRockCount = 3;               ///< 0 is no limit.
  float oldRockAutoDeleteTime = 30;      ///< Seconds; 0 is never.
  std::string oldRockLayerName = "OldRock";

  static inline Handle<BallManager> Instance;

  /// At the end of the next frame, unless a rock is waiting by then. A clear before that cancels it.
  void SpawnBall();
  void SpawnBallDirect();  ///< The same, in place of the rock that is waiting.
  void OnStageChanged(int newLevel);
  void ClearAllRocksForStageTransition();  ///< Spares a rock that is waiting.
  void ClearAllRocksImmediate();
  void StopAllRespawning();
  void ResetBalls();
  void ClearCurrentBallIfMatches(Handle<SceneObject> rockObject);
  void OnRockDestroyed(Handle<SceneObject> destroyedRock);

  bool HasActiveThrowableRock() { return static_cast<bool>(FindWaitingRock("重複防止")); }
  Handle<SceneObject> GetThrowableRockToProtect() { return FindWaitingRock("投擲前岩保護"); }
  std::string GetThrowableRockStatus() const;
  Handle<SceneObject> GetCurrentBall() const { return currentBall; }
  std::string GetCurrentObjectName() const { return currentBall ? currentBall->name : "None"; }
  int GetStageObjectIndex(int level) const;
  std::shared_ptr<const GameBalanceConfig> GetBalanceConfig() const { return balanceConfig; }
  bool IsRespawning() const { return isRespawning; }
  bool CanThrow() const { return true; }

  /// Keeps a launched rock on the stage, faded and harmless, until it is old enough to go.
  void ProcessOldRock(Handle<SceneObject> oldBall);
  void RemoveOldRock(Handle<SceneObject> rockToRemove);
  int GetOldRockCount() const { return static_cast<int>(oldRocks.size()); }
  std::string GetOldRocksInfo() const;

  // For debugging
  void LogObjectList() const;
  void DebugOldRocks() const;
  void DebugRockSpawnState();
  void DebugStageObjectSystem() const;
  void DebugSpawnPoses() const;
  void TestThrowableRockCheck();
  void TestRockSpawnDuplicatePrevention();
  void TestThrowableRockProtection();
  void TestStageTransitionProtection();
  void TestSpawnPoses();

 private:
  struct OldRockInfo {
    Handle<SceneObject> rockObject;
    double creationTime = 0;
    bool physicsDisabled = false;
    int originalLayer = 0;
    RoutineHandle physicsDisableCoroutine;
    RoutineHandle autoDeleteCoroutine;
  };

  void OnCreate() override;
  void OnStart() override;

  static int GetCurrentLevelSafely();
  bool IsWaiting(Handle<SceneObject> rock);
  Handle<SceneObject> FindWaitingRock(std::string_view purpose);
  Routine SpawnAfterPoseSettles(bool replacesCurrent);
  void Spawn();
  Template SelectRandomObject() const;
  SceneObject& MakeRock(const Template& source, bool prefersHand) const;
  void EnsureRockController(SceneObject& rock) const;
  static void EnsureRockVisualIndicator(SceneObject& rock);
  void ReplaceCurrentThrowableObject();
  void RememberTemplateOf(const SceneObject& rock);
  void DestroyCurrentBall();
  void ClearRocksExcept(Handle<SceneObject> spared);

  std::vector<OldRockInfo>::iterator FindOldRock(Handle<SceneObject> rock);
  Routine DisableOldRockPhysicsLater(Handle<SceneObject> rock);
  Routine RemoveOldRockLater(Handle<SceneObject> rock);
  void MoveToOldRockLayer(SceneObject& rock) const;

  Routine ReportSurvival(Handle<SceneObject> rock);
  Routine ShowEachTemplate();

  Handle<SceneObject> currentBall;
  std::vector<Handle<SceneObject>> allRocks;  ///< Every spawned rock; a stage change's replacement is not among them.
  std::vector<OldRockInfo> oldRocks;          ///< The oldest first.
  ComponentCache<RockController> controllers;
  int currentStageObjectIndex = -1;
  int lastSelectedIndex = -1;
  bool isRespawning = false;
};
