#pragma once

#include "engine/scene/component.h"
#include "flow/game_constants.h"
#include "flow/utility/stillness_timer.h"

class JumpHumanController;
class JumpHumanFlickJumpController;
class RigidBody;

/// Fails the attempt when a thrown rock comes to rest short of the water, which would leave the diver without a goal.
class RockStuckDetector : public Component {
 public:
  static constexpr float THROW_GRACE_PERIOD = 0.5f;  ///< Seconds after the throw in which nothing is judged.

  float stuckVelocityThreshold = GameConstants::DEFAULT_STUCK_VELOCITY_THRESHOLD;  ///< Metres a second.
  float stuckDistanceThreshold = GameConstants::DEFAULT_STUCK_DISTANCE_THRESHOLD;  ///< Metres between two checks.
  float positionCheckInterval = GameConstants::DEFAULT_POSITION_CHECK_INTERVAL;    ///< Seconds.
  float stuckTimeThreshold = GameConstants::DEFAULT_STUCK_TIME_THRESHOLD;          ///< Seconds.
  float monitoringStartDelay = GameConstants::DEFAULT_MONITORING_START_DELAY;      ///< Seconds.
  bool showDebugLogs = false;
  Handle<JumpHumanFlickJumpController> flickController;  ///< No failure once this diver flies.
  Handle<JumpHumanController> humanController;           ///< No failure once this diver is in the water.

  void OnRockThrown() { throwTime = Time::Now(); }
  /// Begins after `monitoringStartDelay`. Stopping meanwhile does not cancel that.
  void StartMonitoring();
  void StopMonitoring();
  void OnWaterContact() { StopMonitoring(); }
  void ResetStuckDetector();  ///< Also lets it report again.
  void DebugStatus() const;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Routine MonitorAfterDelay();
  void OnRockStuck();

  Handle<RigidBody> rb;
  double throwTime = -999;
  StillnessTimer stillness;
  bool isMonitoring = false;
  bool hasTriggeredFailed = false;
};
