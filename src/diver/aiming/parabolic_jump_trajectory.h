#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Camera;
class LineRenderer;
class Material;
class MeshRenderer;

/// The aim of the aimed jumps: turns a drag into a target on the water, solves the launch velocity that lands there
/// under the real flight physics, and draws the path with a marker at its end. Needs a line renderer on its object.
class ParabolicJumpTrajectory : public Component {
 public:
  static constexpr float DEFAULT_JUMP_ANGLE = 45;
  // The flight's values, which must match those of `JumpHumanFlickJumpController`.
  static constexpr float DOWNWARD_ACCEL_DELAY = 0.5f;
  static constexpr float DOWNWARD_ACCEL_FORCE = 5;
  static constexpr float DOWNWARD_ACCEL_DIRECTION_BLEND = 0.5f;
  static constexpr float DOWNWARD_ACCEL_RAMP_UP_TIME = 1;
  static constexpr float MASS = 1;
  static constexpr float RIGIDBODY_DRAG = 0.2f;

  static inline Handle<ParabolicJumpTrajectory> Instance;

  int trajectoryPointCount = 50;
  float lineWidth = 0.1f;
  Color trajectoryColor{0, 1, 0, 1};
  float maxJumpDistance = 30;
  float initialTargetDistance = 20;
  float initialTargetAngle = 0;   ///< From the diver's facing.
  float dragSensitivity = 0.01f;  ///< Metres per pixel.
  float minLandingHeight = -10;   ///< Stands in for the water while no level is loaded.
  float trajectoryRollAngle = 0;  ///< Turns the drawn line about the axis from start to target.
  float landingMarkerSize = 1;
  std::shared_ptr<Material> landingMarkerMaterial;
  LayerMask trajectoryCollisionMask = kAllLayers;

  void ShowTrajectory(Handle<SceneObject> playerTransform, Vec3 startPos, Vec2 screenTouchPos);
  void UpdateLandingPoint(Vec2 currentScreenPos);
  void HideTrajectory();

  bool IsActive() const { return isActive; }
  bool IsTrajectoryVisible() const { return isTrajectoryVisible; }
  float GetDragDistance() const { return Distance(startScreenPosition, lastScreenPosition); }
  Vec3 GetInitialVelocity() const { return initialVelocity; }
  Vec3 GetTargetPosition() const { return targetPosition; }
  Vec3 GetActualLandingPosition() const { return actualLandingPosition; }  ///< Where the predicted path ends.
  float GetCurrentDirectionAngle() const;
  float GetCurrentPower() const;  ///< 0..1 over the range of distances.

  Vec3 CalculateVelocityFromDirectionAndPower(Handle<SceneObject> playerTransform, float directionAngle, float power,
                                              bool autoFlipEnabled) const;
  /// Searches, from the guess `v0Initial`, for the launch at the angle alpha that lands near `target`.
  static Vec3 CalculateInitialVelocityWithDrag(Vec3 start, Vec3 target, Vec3 horizontalDir, float v0Initial,
                                               float sinAlpha, float cosAlpha);
  /// The first position of the flight at or below `targetY`, whatever is in the way.
  static Vec3 SimulateLandingPosition(Vec3 start, Vec3 velocity, float targetY);
  /// The flight, a point a step, up to the first obstacle or the water. Valid until the next call.
  const std::vector<Vec3>& SimulateTrajectoryPhysics(Vec3 position, Vec3 velocity);

  static float Gravity();
  static float SimulationTimeStep() { return Time::PhysicsStep(); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  void PrepareLine() const;
  void RestoreLineColors() const;
  void CreateLandingMarker();
  Vec3 TargetFor(Vec2 drag) const;
  void SolveAndDraw();
  void PlaceMarker() const;
  static Vec3 SolveLaunch(Vec3 start, Vec3 target, float power);
  float WaterHeight() const;

  Handle<LineRenderer> lineRenderer;
  Handle<Camera> mainCamera;
  Handle<MeshRenderer> landingMarker;
  Handle<SceneObject> cachedPlayerTransform;

  bool isActive = false;
  bool isTrajectoryVisible = false;
  Vec2 startScreenPosition;
  Vec2 lastScreenPosition;
  Vec3 aimOrigin;      ///< Where the diver stood at the press. The target is measured from here.
  Vec3 startPosition;  ///< Where the diver stands now. The launch is solved from here.
  Vec3 lastPlayerPosition;
  Vec3 initialTargetDirection;
  Vec3 targetPosition;
  Vec3 actualLandingPosition;
  Vec3 initialVelocity;
  std::vector<Vec3> path;
};
