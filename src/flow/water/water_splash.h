#pragma once

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/per_launch.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "flow/utility/component_cache.h"

class GoalSphereSystem;
class ParticleSystem;
class RigidBody;

/// The sea's surface: a trigger through which everything that lands must pass. Its object's height is the water's.
///
/// - water_splash.cpp sorts the entries, and turns each into the consequences of a landing.
/// - water_splash_effects.cpp plays the splashes and keeps the markers and rings.
/// - water_splash_handover.cpp hands the stage from the thrower to the diver, and back for the next attempt.
class WaterSplash : public Component {
 public:
  // Each splash has a parent of its own, and plays on activation.
  Handle<ParticleSystem> splashEffect;       ///< A rock's; also stands in for the diver's and the shark's.
  Handle<ParticleSystem> enemySplashEffect;  ///< A dive that missed the goal.
  Handle<ParticleSystem> sharkSplashEffect;
  Handle<ParticleSystem> playerSplashEffect;
  bool enablePlayerSplashEffect = true;  ///< With its sound and vibration.

  Template landingMarkerEffect;
  bool enableLandingMarker = true;
  float landingMarkerLifetime = 0;  ///< Seconds; 0 keeps a marker until it is cleared.
  Template ringPrefab;
  bool enableRingMarker = true;
  float ringYOffset = 0.5f;            ///< Metres above the water.
  float ringAnimationDuration = 0.3f;  ///< Seconds.
  float ringMoveDistance = 1;          ///< Metres.
  float ringMinAlpha = 0;

  Handle<GoalSphereSystem> goalSphereSystem;
  bool enableGameClearJudgment = true;

  Template jumpHumanPrefab;             ///< When set, every attempt gets a new diver.
  Template jumpHumanThrowPrefab;        ///< Leave unset when the scene already holds a thrower.
  Handle<SceneObject> jumpHumanObject;  ///< The current diver.
  float jumpHumanActivationDelay = 0;   ///< Seconds of game time.
  bool enableJumpHumanActivation = true;
  Handle<SceneObject> playerStandObject;  ///< An optional figure of the throw phase, hidden during the dive.
  bool enablePlayerSwitch = true;

  bool showLandingMarkerDebug = false;
  bool showRingMarkerDebug = true;
  bool showPlayerSplashDebug = true;
  bool showPlayerWaterDebug = true;
  bool showJumpHumanDebug = true;
  bool enableDebugLogs = false;

  /// The roots of the enemies that are sinking. The stage cleanup empties it.
  std::unordered_set<Handle<SceneObject>> processingEnemies;

  // Splashes. Each plays on the surface, whatever the height of `position`.
  void PlaySplashAt(Vec3 position);
  void PlayPlayerSplashAt(Vec3 position);
  /// A scale stays on the effect for later plays.
  void PlaySharkSplashAt(Vec3 position, std::optional<float> scale = {});
  void HandleEnemyWaterSplash(Collider& waterCollider, bool isAlreadyDefeated);

  // Markers
  void ClearAllLandingMarkers();
  void ClearAllSplashParticles() { ClearAllLandingMarkers(); }
  void ClearAllRings();
  void ReplayAllRings();
  void ClearNPCMarkers();

  // The two figures
  void StartJumpHumanActivation();  ///< Once per attempt.
  /// From the throw (or the start of a level without one) until the reset to stand.
  bool HasJumpHumanSwitched() const { return hasJumpHumanSwitched; }
  void ReinitializeSkipThrowMode();
  void ResetPlayerToStand();

  // For debugging
  void DebugJumpHumanSettings() const;
  void DebugPlayerSplashSettings() const;
  void DebugJudgmentSettings() const;

 private:
  /// A splash with the object that is switched off and on to play it.
  struct Splash {
    Handle<ParticleSystem> effect;
    Handle<SceneObject> root;
  };
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  Vec3 AboveWater(Vec3 position, float height) const { return WithY(position, Object().Position().y + height); }

  void OnPlayerRockLanded(SceneObject& rock);
  Routine LandOnceSinking(Handle<SceneObject> rock);
  void OnNpcRockLanded(SceneObject& rock);
  void SplashAndMark(Vec3 position, bool isFromNPC);
  void PlacePlayerGoal(Vec3 position);
  void SendNpcDiver(const SceneObject& rock, Vec3 goal) const;
  void SinkRock(SceneObject& rock);
  void SplashDiver(SceneObject& body);
  void JudgeWaterEntry(SceneObject& body);
  Routine RemoveEnemyLater(Handle<SceneObject> root);

  void PrepareSplashes();
  Splash DiverSplash() const;
  void Reactivate(const Splash& splash, Vec3 position) const;
  void Replay(const Splash& splash, Vec3 position) const;
  void CreateLandingMarker(Vec3 position, bool isFromNPC);
  void CreateRingMarker(Vec3 position, bool isFromNPC);
  Routine RemoveMarkerLater(Handle<SceneObject> marker);

  void PrepareFigures();
  void SaveStandPose() const;
  void MakeDiver(const std::optional<Pose>& pose);
  void IntroduceDiver() const;
  Routine ActivateDiver(float delay);
  void HideThrowFigures() const;
  void ShowDiver() const;
  void GiveDiverControl() const;
  Routine StartWithoutThrow();
  void ResetDiver();
  void RebuildDiver();
  void ResetDiverInPlace() const;
  void ShowThrowFigures() const;
  void LogFigures(std::string_view step) const;

  static constexpr float kSplashHeight = 0.1f;  ///< Splashes and goals, in metres above the water.
  static constexpr float kMarkerHeight = 0.05f;
  static inline PerLaunch<std::optional<Pose>> playerStandInitialPose;

  Handle<SceneObject> splashEffectRoot;
  Handle<SceneObject> enemySplashEffectRoot;
  Handle<SceneObject> sharkSplashEffectRoot;
  Handle<SceneObject> playerSplashEffectRoot;
  std::vector<Handle<SceneObject>> activeLandingMarkers;
  std::vector<Handle<SceneObject>> activeRings;
  std::vector<Handle<SceneObject>> npcLandingMarkers;  ///< These two are also in the active lists.
  std::vector<Handle<SceneObject>> npcRings;
  ComponentCache<RigidBody> rigidBodies;
  RoutineHandle handOver;
  bool hasJumpHumanSwitched = false;
  RoutineHandle glancingRockWatch;
};
