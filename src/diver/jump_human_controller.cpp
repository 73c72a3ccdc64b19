/*
 * Walks the diver from a held finger: each frame turns the drag into a tilt, builds speed from it,
 * turns the body, checks the ground and moves the character controller, then updates animation and
 * footsteps. The order matters, because the move uses the speed, direction and ground state worked
 * out before it. An inactive walker skips the whole frame, while blocked input only leaves the
 * joystick unread, so gravity goes on.
 */
#include "diver/jump_human_controller.h"

#include "diver/camera_axes.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "flow/game_sound.h"

namespace {
constexpr float kJoystickReach = 0.3f * std::min(Screen::kWidth, Screen::kHeight);  // Pixels of drag for full input.
// The cosine of the turn: below -0.3 the new direction lies more than about 107 degrees from the
// last one.
constexpr float kReversalDot = -0.3f;
constexpr float kGroundingVelocity = -2;  // Keeps the feet on a slope.
constexpr float kRunSoundRatio = 2;
constexpr int kLogEveryFrames = 30;
}  // namespace

void JumpHumanController::OnCreate() {
  characterController = Object().Get<CharacterController>();
  animator = Object().Get<Animator>();
  mainCamera = Camera::Main();
}

void JumpHumanController::OnStart() {
  // Puts a walker that is still off into the full inactive state. One that was switched on before
  // its start is left alone.
  if (!isActive) SetActive(false);
}

void JumpHumanController::SetActive(bool active) {
  isActive = active;
  isInputBlocked = active;
  if (active) return;

  touchInput = lastInputDirection = {};
  currentSpeed = currentSpeedRatio = inputDuration = 0;
  isRunning = hasInput = false;
  SetMovementSound({});
}

void JumpHumanController::BlockInput() {
  isInputBlocked = true;
  LetGoOfJoystick();
}

void JumpHumanController::ResetPlayerState() {
  SetActive(false);
  isInWater = false;

  if (characterController) characterController->SetEnabled(false);
  Object().SetPose(initialPosition, initialRotation);
  if (characterController) characterController->SetEnabled(true);

  verticalVelocity = rotationVelocity = 0;
  moveDirection = {};
  isGrounded = true;
  // Forgets the last press, so that the first one after a reset does not pair with it and toggle
  // running.
  lastTouchTime = 0;
  LetGoOfJoystick();
  Animate(0, 1);
}

void JumpHumanController::PlayJumpSound() const { PlayEffect("jump"); }

void JumpHumanController::SaveCurrentPositionAsInitial() {
  initialPosition = Object().Position();
  initialRotation = Object().Rotation();
}

void JumpHumanController::DebugStatus() const {
  Log::Info("[korvane] [歩行] active={} blocked={} grounded={} running={} speed={:.2f} inWater={}", isActive,
            isInputBlocked, isGrounded, isRunning, currentSpeed, isInWater);
}

void JumpHumanController::OnFrame() {
  if (!isActive) return;

  if (!isInputBlocked) ReadJoystick();
  UpdateSpeed();
  TurnTowardInput();
  CheckGround();
  Move();
  Animate(currentSpeedRatio, hasInput ? 1 : 0);
  UpdateFootsteps();
}

void JumpHumanController::ReadJoystick() {
  if (Input::Pressed()) {
    if (Ui::IsPointerOverUi()) return;
    // Each press is compared with the one before, so three quick presses toggle running twice. A
    // press on the interface has already returned and does not count.
    if (Time::Since(lastTouchTime) < doubleTouchInterval) isRunning = !isRunning;
    touchStartPosition = Input::Position();
    lastTouchTime = Time::Now();
    isTouching = true;
  }
  if (Input::Held() && isTouching) {
    const Vec2 drag = Input::Position() - touchStartPosition;
    const Vec2 tilt = glm::clamp(drag / kJoystickReach, -1.0f, 1.0f) * touchSensitivity;
    // Clamping each axis alone lets a diagonal reach (1, 1), of length 1.41. Dividing by that
    // length gives (0.71, 0.71), while tilts shorter than 1 are divided by 1 and stay as they are.
    touchInput = Length(tilt) < deadZone ? Vec2() : tilt / std::max(Length(tilt), 1.0f);
  }
  if (Input::Released()) LetGoOfJoystick();
}

void JumpHumanController::LetGoOfJoystick() {
  isTouching = false;
  touchInput = {};
}

void JumpHumanController::UpdateSpeed() {
  const float delta = Time::Delta();
  const Vec2 direction = Normalized(touchInput);
  hasInput = touchInput != Vec2();

  // A sharp reversal sheds speed and starts the build-up anew. The new direction is stored just
  // below, so one turn triggers this for a single frame.
  if (Dot(direction, lastInputDirection) < kReversalDot) {
    currentSpeedRatio = MoveTowards(currentSpeedRatio, 0, reverseDecelerationRate * delta);
    inputDuration = 0;
  }
  inputDuration = hasInput ? inputDuration + delta : 0;
  lastInputDirection = direction;

  // With the defaults, 0.25 s of input gives a target of 2 * 0.5 = 1, and from 0.5 s on it is 2,
  // twice the walking or running speed.
  const float targetRatio = hasInput ? maxSpeedMultiplier * Progress(inputDuration, speedBuildUpTime) : 0;
  const float rate = hasInput ? accelerationRate : decelerationRate;
  currentSpeedRatio = MoveTowards(currentSpeedRatio, targetRatio, rate * delta);

  const float targetSpeed = (isRunning ? runSpeed : walkSpeed) * currentSpeedRatio;
  // A second smoothing on top of the ratio: at 60 frames a second a rate of 10 closes a sixth of
  // the gap per frame.
  currentSpeed = Lerp(currentSpeed, targetSpeed, delta * speedChangeRate);

  Log::InfoIf(enableDebugLogs && Time::FrameCount() % kLogEveryFrames == 0,
              "[korvane] [歩行] ratio={:.2f} input={:.2f}s speed={:.2f}", currentSpeedRatio, inputDuration,
              currentSpeed);
}

void JumpHumanController::TurnTowardInput() {
  moveDirection = hasInput && mainCamera ? CameraAxes::FlatOf(mainCamera->Object()).Direction(touchInput) : Vec3();
  // Without a direction the body keeps its facing. The sideways motion ends at once, even while
  // currentSpeed is still ebbing.
  if (moveDirection == Vec3()) return;

  const float yaw = Yaw(Object().Forward());
  const float turned = SmoothDampAngle(yaw, Yaw(moveDirection), rotationVelocity, rotationSmoothTime, Time::Delta());
  Object().SetRotation(Euler(0, turned, 0));
}

void JumpHumanController::CheckGround() {
  groundCheckTimer += Time::Delta();
  // Between checks the last answer stands, so stepping off an edge is noticed about 0.1 s late at
  // worst.
  if (groundCheckTimer < GROUND_CHECK_INTERVAL) return;

  groundCheckTimer = 0;
  // The default offset is negative, so the centre lies 0.14 above the feet and the radius of 0.28
  // reaches 0.14 below them.
  const Vec3 center = Object().Position() + kDown * groundedOffset;
  isGrounded = Physics::IsAnyInSphere(center, groundedRadius, groundLayers, Triggers::Ignore);
}

void JumpHumanController::Move() {
  const bool isSettling = isGrounded && verticalVelocity < 0;
  // On the ground the velocity is held at a small constant. Otherwise gravity would go on adding
  // to it, and the diver would leave an edge already falling fast.
  verticalVelocity = isSettling ? kGroundingVelocity : verticalVelocity + gravity * Time::Delta();

  const Vec3 velocity = moveDirection * currentSpeed + kUp * verticalVelocity;
  if (characterController) characterController->Move(velocity * Time::Delta());
}

void JumpHumanController::Animate(float speed, float motionSpeed) const {
  if (!animator) return;
  animator->SetFloat("Speed", speed);
  animator->SetFloat("MotionSpeed", motionSpeed);
}

void JumpHumanController::UpdateFootsteps() {
  if (!isGrounded || !IsMoving()) return SetMovementSound({});
  // The ratio picks the sound, not isRunning: the run loop needs a ratio of 2, which is the
  // default maximum.
  SetMovementSound(currentSpeedRatio >= kRunSoundRatio ? "run" : "walk");
}

void JumpHumanController::SetMovementSound(std::string_view sound) {
  // This is called every frame, and without the return the loop would restart each time.
  if (sound == currentMovementSound) return;

  if (!currentMovementSound.empty()) StopEffect(currentMovementSound);
  if (!sound.empty()) PlayLoopingEffect(sound);
  // Only a view is kept, so callers must pass text that outlives it, as the literals here do.
  currentMovementSound = sound;
}
