/*
 * Turns a press, drag and release into an impulse and a random spin on the ragdoll's hips, and
 * slows their sinking for a while after TriggerBuoyancy. The hips handle doubles as the on switch:
 * OnFrame and OnPhysicsStep do nothing without it, so the push methods can use it unchecked.
 * OnFrame keeps the start of a press, and FinishGesture picks the response from the length of the
 * drag and the level table.
 */
#include "diver/ragdoll/jump_human_ragdoll_swipe_controller.h"

#include "diver/camera_axes.h"
#include "diver/diver_body.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "flow/levels/level_table.h"
#include "flow/utility/gesture.h"

namespace {

constexpr float kSwipeGain = 2;
constexpr float kTapFlashSeconds = 0.1f;

// With both flags set, a press belongs to RagdollTapResetController, which toggles fast-forward.
bool DoTapsFastForward() {
  return TableEnables(&LevelTable::enableParabolicJumpSystem) && TableEnables(&LevelTable::failedFastForward);
}

}  // namespace

void JumpHumanRagdollSwipeController::OnCreate() {
  mainCamera = Camera::Main();
  if (!mainCamera) mainCamera = Scene::Find<Camera>();
}

void JumpHumanRagdollSwipeController::EnableRagdollSwipe(Handle<RigidBody> ragdollHipsRigidbody) {
  hipsRigidbody = ragdollHipsRigidbody;
  // A cooldown left from an earlier ragdoll must not block the first push on this one.
  lastSwipeTime.reset();
}

void JumpHumanRagdollSwipeController::DisableRagdollSwipe() {
  hipsRigidbody = nullptr;
  swipeStartPosition.reset();
}

void JumpHumanRagdollSwipeController::OnFrame() {
  const bool isCoolingDown = lastSwipeTime && Time::Since(*lastSwipeTime) < cooldownTime;
  if (!IsRagdollActive() || DoTapsFastForward() || isCoolingDown) return;

  if (Input::Pressed() && !Ui::IsPointerOverUi()) swipeStartPosition = Input::Position();
  // A press over the UI or during the cooldown stores no start, so its release pushes nothing.
  if (Input::Released() && swipeStartPosition) {
    FinishGesture(Input::Position() - *swipeStartPosition);
    swipeStartPosition.reset();
  }
}

void JumpHumanRagdollSwipeController::FinishGesture(Vec2 swipe) {
  const float distance = Length(swipe);
  // At the default thresholds, a drag of exactly 30 pixels is still a tap in tap mode, while in
  // the other mode 30 is already long enough for a swipe.
  if (TableEnables(&LevelTable::enableTapJump)) {
    if (distance <= tapThresholdDistance) return PushTowardTap();
  } else {
    if (distance <= kStillFingerDistance) return HintAtSwipe();
    if (distance < minSwipeDistance) return;
  }
  Push(Deflection(swipe, kSwipeGain));
}

void JumpHumanRagdollSwipeController::PushTowardTap() {
  if (!mainCamera) return;

  Push(TowardPointer(*mainCamera, hipsRigidbody->Object().Position()));
  BeginSwipeTrail(kTapFlashSeconds);
  EndSwipeTrail();
}

void JumpHumanRagdollSwipeController::Push(Vec2 onScreen) {
  if (!mainCamera) return;

  const Vec3 direction = CameraAxes::Of(mainCamera->Object()).Direction(onScreen);
  hipsRigidbody->AddForce(direction * forceMultiplier, ForceMode::Impulse);
  AddRandomSpin(*hipsRigidbody, torqueStrength);
  // Only a real push starts the cooldown; a hint or a dropped drag does not.
  lastSwipeTime = Time::Now();
  Log::InfoIf(enableDebugLogs, "[korvane] [Ragdollスワイプ] 方向: {:.2f}", direction);
}

void JumpHumanRagdollSwipeController::TriggerBuoyancy() {
  if (!TableEnables(&LevelTable::enableUnderwaterCameraFollow)) return;

  // A further call while lifting starts the full duration again.
  buoyancyStartTime = Time::Now();
  Log::Info("[korvane] [Ragdoll浮力] TriggerBuoyancy呼び出し: 継続的浮力開始 ({}秒間)", buoyancyDuration);
}

void JumpHumanRagdollSwipeController::OnPhysicsStep() {
  if (!buoyancyStartTime || !hipsRigidbody) return;

  if (Time::Since(*buoyancyStartTime) >= buoyancyDuration) {
    buoyancyStartTime.reset();
    Log::Info("[korvane] [Ragdoll浮力] 浮力終了");
  } else if (hipsRigidbody->Velocity().y < 0) {
    hipsRigidbody->AddForce(kUp * buoyancyForce);
  }
}

void JumpHumanRagdollSwipeController::DebugStatus() const {
  Log::Info("[korvane] [Ragdollスワイプ] active={} dragging={} buoyant={}", IsRagdollActive(),
            swipeStartPosition.has_value(), buoyancyStartTime.has_value());
}
