/*
 * Points an on-screen arrow from the flying diver toward the nearest active goal and slides it
 * that way in a repeating cycle. The placement is worked out when a cycle begins, and the frames
 * in between only slide the arrow from the stored base position. Visibility is the group's alpha,
 * so a cycle that finds no usable goal leaves the arrow transparent while the frames run on to the
 * next try.
 */
#include "diver/jump_direction_arrow.h"

#include "diver/camera_axes.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "flow/water/goal_sphere_system.h"

namespace {
// Squared, so a direction shorter than 0.1 counts as none.
constexpr float kMinDirectionSquared = 0.01f;
}

void JumpDirectionArrow::OnCreate() {
  mainCamera = Camera::Main();
  if (canvasGroup) canvasGroup->blocksHits = false;
  SetOpaque(false);
}

void JumpDirectionArrow::OnStart() { FindPartners(); }

void JumpDirectionArrow::Show() {
  if (!Object().IsActive()) Object().SetActive(true);
  FindPartners();
  isVisible = true;
  moveProgress = 0;
  BeginCycle();
}

void JumpDirectionArrow::Hide() {
  isVisible = false;
  SetOpaque(false);
}

void JumpDirectionArrow::OnFrame() {
  if (!isVisible || !HasPartners()) return;

  if (moveProgress == 0) BeginCycle();
  UpdateAnimation();
}

void JumpDirectionArrow::FindPartners() {
  if (!mainCamera) mainCamera = Camera::Main();
  if (!goalSphereSystem) goalSphereSystem = Scene::Find<GoalSphereSystem>();
  if (const auto diver = JumpHumanFlickJumpController::Current; diver && !playerTransform) {
    playerTransform = diver->Object();
  }
}

bool JumpDirectionArrow::HasPartners() const {
  return mainCamera && arrowTransform && playerTransform && goalSphereSystem;
}

// The placement dereferences the partners unchecked, so HasPartners must come first.
void JumpDirectionArrow::BeginCycle() { SetOpaque(HasPartners() && UpdateArrowPositionAndRotation()); }

std::optional<Vec3> JumpDirectionArrow::GetNearestGoalPosition() const {
  const Vec3 diver = playerTransform->Position();
  std::optional<Vec3> nearest;
  for (const Handle<SceneObject> goal : goalSphereSystem->GetActiveGoalSpheres()) {
    if (goal && (!nearest || Distance(diver, goal->Position()) < Distance(diver, *nearest))) nearest = goal->Position();
  }
  return nearest;
}

bool JumpDirectionArrow::UpdateArrowPositionAndRotation() {
  const std::optional<Vec3> goal = GetNearestGoalPosition();
  if (!goal) return false;

  const Vec3 diver = playerTransform->Position();
  const Vec2 diverOnScreen(mainCamera->WorldToScreen(diver));
  if (Distance(diverOnScreen, Vec2(mainCamera->WorldToScreen(*goal))) < minDisplayDistance) return false;

  const Vec2 toGoal = CameraAxes::FlatOf(mainCamera->Object()).ToScreen(HorizontalDirection(*goal - diver));
  if (LengthSquared(toGoal) < kMinDirectionSquared) return false;

  // The arrow is anchored at the screen's centre, hence the half screen taken off. For a goal to
  // the right the base lies 200 pixels left of the diver by default, and the slide runs rightward
  // from there.
  basePosition = diverOnScreen - Screen::Size() / 2.0f - Normalized(toGoal) * arrowOffsetDistance;
  // Upward is 90 degrees to atan2 but no rotation for the arrow. A goal to the right gives 0 - 90
  // = -90, a clockwise quarter turn.
  arrowTransform->Object().SetLocalRotation(Euler(0, 0, std::atan2(toGoal.y, toGoal.x) * kRadToDeg - 90));
  return true;
}

void JumpDirectionArrow::UpdateAnimation() {
  moveProgress += Progress(Time::Delta(), animationDuration);
  // Wraps to exactly zero, which OnFrame takes as the start of a cycle. Keeping the remainder
  // would skip the new placement.
  if (moveProgress >= 1) moveProgress = 0;

  const Vec2 pointing(arrowTransform->Object().LocalRotation() * kUp);
  arrowTransform->position = basePosition + pointing * (moveDistance * moveProgress);
}

void JumpDirectionArrow::SetOpaque(bool opaque) const {
  if (canvasGroup) canvasGroup->alpha = opaque ? 1 : 0;
}
