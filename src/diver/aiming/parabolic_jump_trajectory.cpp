/*
 * Runs one aim at a time, from ShowTrajectory through repeated UpdateLandingPoint calls to
 * HideTrajectory. Each update turns the whole drag since the press into a target at water height,
 * solves a launch for it, simulates that flight and draws the result. The target is measured from
 * where the diver stood at the press, while the launch starts from where the diver is now, so
 * walking changes the launch and not the target. Angle and power are read back from the target and
 * are 0 when no aim is active.
 */
#include "diver/aiming/parabolic_jump_trajectory.h"

#include "diver/camera_axes.h"
#include "engine/render/camera.h"
#include "engine/render/modelling/primitives.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "flow/levels/level_table.h"
#include "flow/utility/gesture.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/happenings/happening_manager.h"
#include "presentation/stagecraft.h"

namespace {

constexpr float kZeroPowerDistance = 5;
// In metres. Closer than this the target has no steady direction, so the angle is given as 0.
constexpr float kMinDistanceWithDirection = 0.1f;
constexpr int kRoundingVertices = 5;

Vec3 FacingOf(Handle<SceneObject> player) { return player ? player->Forward() : kForward; }

// Null when the level does not use this camera, so callers need only one check.
Handle<CameraManager> LandingPointCamera() {
  return TableEnables(&LevelTable::enableLandingPointCamera) ? CameraManager::Instance : nullptr;
}

}  // namespace

void ParabolicJumpTrajectory::OnCreate() {
  if (Instance) {
    Log::Warning("[korvane] [放物線表示] 既にインスタンスが存在します - 削除");
    return Object().Destroy();
  }
  Instance = this;

  lineRenderer = Object().Get<LineRenderer>();
  mainCamera = Camera::Main();
  if (!lineRenderer || !mainCamera) {
    Log::Error("[korvane] [放物線表示] {}が見つかりません！", lineRenderer ? "メインカメラ" : "LineRenderer");
    // Instance stays set, so callers can still reach this object. ShowTrajectory returns early
    // without both parts, which keeps isActive false and the drawing code from using them.
    return SetEnabled(false);
  }

  PrepareLine();
  CreateLandingMarker();
  // Comes last because it also switches off the marker just created.
  HideTrajectory();
}

void ParabolicJumpTrajectory::PrepareLine() const {
  lineRenderer->points.resize(trajectoryPointCount);
  lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
  lineRenderer->isInWorldSpace = true;
  lineRenderer->capVertices = lineRenderer->cornerVertices = kRoundingVertices;
  RestoreLineColors();
}

void ParabolicJumpTrajectory::RestoreLineColors() const {
  lineRenderer->startColor = trajectoryColor.WithAlpha(1);
  lineRenderer->endColor = trajectoryColor.WithAlpha(0);
}

void ParabolicJumpTrajectory::CreateLandingMarker() {
  SceneObject& marker = Object().AddChild("LandingMarker");
  marker.SetLocalScale(Vec3(landingMarkerSize));
  landingMarker = AddMesh(marker, SphereMesh(), landingMarkerMaterial);
  landingMarker->castsShadows = false;
}

void ParabolicJumpTrajectory::ShowTrajectory(Handle<SceneObject> playerTransform, Vec3 startPos, Vec2 screenTouchPos) {
  if (!lineRenderer || !mainCamera) return;

  // Clears what the last aim left, so the line waits again for the finger to move. It must come
  // before isActive is set, which it resets.
  HideTrajectory();
  isActive = true;
  cachedPlayerTransform = playerTransform;
  aimOrigin = startPosition = startPos;
  lastPlayerPosition = playerTransform ? playerTransform->Position() : startPos;
  startScreenPosition = lastScreenPosition = screenTouchPos;
  RestoreLineColors();

  // Fixed at the press. If the diver turns later, the target stays and only the reported angle
  // changes.
  initialTargetDirection = HorizontalDirection(AngleAxis(initialTargetAngle, kUp) * FacingOf(playerTransform));
  targetPosition = WithY(aimOrigin + initialTargetDirection * initialTargetDistance, WaterHeight());
  if (const auto camera = LandingPointCamera()) camera->StartLandingPointCamera(startPosition, targetPosition);
}

void ParabolicJumpTrajectory::UpdateLandingPoint(Vec2 currentScreenPos) {
  if (!isActive) return;

  lastScreenPosition = currentScreenPos;
  // True in just one update of an aim, the first in which the drag is long enough. The flag below
  // then stays set, so bringing the finger back does not hide the line, and the rockfall is
  // triggered once.
  const bool appears = !isTrajectoryVisible && GetDragDistance() > kStillFingerDistance;
  isTrajectoryVisible = isTrajectoryVisible || appears;

  targetPosition = TargetFor(currentScreenPos - startScreenPosition);
  SolveAndDraw();

  if (appears && HappeningManager::Instance) HappeningManager::Instance->TriggerRockfallHappenings();
  if (const auto camera = LandingPointCamera()) camera->UpdateLandingPointCamera(startPosition, targetPosition);
}

void ParabolicJumpTrajectory::HideTrajectory() {
  isActive = isTrajectoryVisible = false;
  if (lineRenderer) lineRenderer->SetEnabled(false);
  if (landingMarker) landingMarker->Object().SetActive(false);
}

void ParabolicJumpTrajectory::OnFrame() {
  if (!isActive && lineRenderer && lineRenderer->IsEnabled()) HideTrajectory();
}

void ParabolicJumpTrajectory::OnAfterFrame() {
  if (!isActive) return;

  // The diver may have walked after this frame's solve.
  if (cachedPlayerTransform && cachedPlayerTransform->Position() != lastPlayerPosition) SolveAndDraw();
  // The line is in world space and unaffected by this turn, but the marker is a child and is
  // carried along. It is therefore placed again afterwards.
  Object().LookAt(mainCamera->Object().Position());
  PlaceMarker();
}

Vec3 ParabolicJumpTrajectory::TargetFor(Vec2 drag) const {
  // Pulling back sends the target forward, as with a sling. With auto-flip, so does pushing forward.
  const bool isFlipped = drag.y > 0 && TableEnables(&LevelTable::enableParabolicJumpAutoFlip);
  // The flip concerns both axes. A drag of (100, 200) pixels gives 1 m left and 2 m back without
  // it, and 1 m right and 2 m forward with it.
  const Vec3 offset = CameraAxes::FlatOf(mainCamera->Object()).ToWorld(isFlipped ? drag : -drag) * dragSensitivity;
  // The drag shifts the initial target. With the camera facing the same way, pulling back 500
  // pixels adds 5 m to the initial 20, and from 1000 pixels on the limit of 30 m holds.
  const Vec3 reach = ClampLength(initialTargetDirection * initialTargetDistance + offset, maxJumpDistance);
  return WithY(aimOrigin + reach, WaterHeight());
}

void ParabolicJumpTrajectory::SolveAndDraw() {
  if (cachedPlayerTransform) {
    const Vec3 position = cachedPlayerTransform->Position();
    // Adds the diver's movement instead of copying the position, which keeps any offset between
    // the given start and the diver's origin.
    startPosition += position - std::exchange(lastPlayerPosition, position);
  }
  initialVelocity = SolveLaunch(startPosition, targetPosition, GetCurrentPower());
  // The path holds at least its starting point, so back() is valid.
  actualLandingPosition = SimulateTrajectoryPhysics(startPosition, initialVelocity).back();

  // The roll is for display only. The stored path and the landing position stay as simulated.
  const Quat roll = AngleAxis(trajectoryRollAngle, Normalized(targetPosition - startPosition));
  lineRenderer->points.clear();
  for (const Vec3& point : path) lineRenderer->points.push_back(startPosition + roll * (point - startPosition));
  lineRenderer->SetEnabled(isTrajectoryVisible);
  PlaceMarker();
}

void ParabolicJumpTrajectory::PlaceMarker() const {
  if (!landingMarker || !TableEnables(&LevelTable::enableLandingMarker)) return;

  landingMarker->Object().SetActive(isTrajectoryVisible);
  landingMarker->Object().SetPose(actualLandingPosition, Quat());
  landingMarker->OwnMaterial()->SetMainColor(lineRenderer->startColor);
}

float ParabolicJumpTrajectory::GetCurrentDirectionAngle() const {
  const Vec3 toTarget = Horizontal(targetPosition - startPosition);
  if (!isActive || Length(toTarget) < kMinDistanceWithDirection) return 0;
  return SignedAngle(HorizontalDirection(FacingOf(cachedPlayerTransform)), toTarget, kUp);
}

float ParabolicJumpTrajectory::GetCurrentPower() const {
  const float distance = Length(Horizontal(targetPosition - startPosition));
  // With the default limit of 30 m, a target 20 m away gives (20 - 5) / (30 - 5) = 0.6.
  return isActive ? InverseLerp(kZeroPowerDistance, maxJumpDistance, distance) : 0;
}

Vec3 ParabolicJumpTrajectory::CalculateVelocityFromDirectionAndPower(Handle<SceneObject> playerTransform,
                                                                     float directionAngle, float power,
                                                                     bool autoFlipEnabled) const {
  if (!playerTransform) return {};

  // The angle counts from the camera's heading with auto-flip, otherwise from the diver's.
  const SceneObject& reference = autoFlipEnabled && mainCamera ? mainCamera->Object() : *playerTransform;
  const Vec3 direction = AngleAxis(directionAngle, kUp) * HorizontalDirection(reference.Forward());
  const Vec3 start = playerTransform->Position();
  // The inverse of GetCurrentPower: 0.6 becomes 20 m again. No active aim is needed, as the start
  // is the diver's own position.
  const Vec3 target = start + direction * Lerp(kZeroPowerDistance, maxJumpDistance, power);
  return SolveLaunch(start, WithY(target, WaterHeight()), power);
}

float ParabolicJumpTrajectory::WaterHeight() const { return LevelWaterHeight().value_or(minLandingHeight); }
