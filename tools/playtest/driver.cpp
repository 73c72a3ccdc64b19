/*
 * Plays the game through its pointer input, as a finger would. Each gesture queues an event and
 * then runs frames, so that the game sees every step before the next. The waiting methods build on
 * RunUntil, which gives up after a set time and closes ads along the way. A full attempt goes from
 * AwaitAttempt through ThrowStone and AwaitGoal to DiveAt and AwaitResult, and SteerToward can
 * correct the fall.
 */
#include "playtest/driver.h"

#include "diver/aiming/arrow_jump_input_ui.h"
#include "diver/aiming/parabolic_jump_trajectory.h"
#include "diver/camera_axes.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "flow/utility/gesture.h"
#include "throwing/rock_controller.h"

namespace {

// Places for the finger that no button covers.
const Vec2 kLowOnScreen{540, 600};
const Vec2 kHighOnScreen{540, 1700};

constexpr int kSwipeFrames = 12;
constexpr float kShortestSwipe = 60;  // Pixels. Anything shorter may count as a tap.

constexpr int kAimFrames = 30;
constexpr float kAimGain = 0.6f;  // Share of the miss that one frame's move corrects.
// Just beyond the distance at which AimedLanding takes the finger to be still, so the shortest
// drag still counts as an aim.
constexpr float kShortestAim = kStillFingerDistance + 2;
constexpr float kWeakestArrow = 0.011f;

constexpr float kSteeringGain = 8;      // Pixels a frame for each metre of the expected miss.
constexpr float kFastestSteering = 33;  // Pixels a frame. A faster finger steers no harder.
constexpr float kTolerableMiss = 0.15f;

CameraAxes ViewAxes() { return CameraAxes::FlatOf(Camera::Main()->Object()); }

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(0), Screen::Size() - 1.0f); }

}  // namespace

void Driver::RunFrame() {
  engine.RunFrame();
  if (afterFrame) afterFrame();
}

void Driver::RunSeconds(float seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) RunFrame();
}

// The condition is tested before the first frame, so one that already holds costs no time. False
// means that `kPatience` seconds went by, time spent on ads included.
bool Driver::RunUntil(const std::function<bool()>& condition) {
  const double end = Time::RealNow() + kPatience;
  while (!condition()) {
    if (Time::RealNow() >= end) return false;
    RunFrame();
    if (!view.AdCloseButton()) continue;

    RunSeconds(1);
    // Asks again, since the button may have moved or gone during that second.
    if (const std::optional<Vec2> button = view.AdCloseButton()) Tap(*button);
  }
  return true;
}

void Driver::Press(Vec2 at) {
  Input::Current().OnPointerDown(Pointer::kMouse, at);
  RunFrame();
}

void Driver::MoveTo(Vec2 to, int frames) {
  for (int left = frames; left > 0; --left) {
    // Covers 1/left of what remains, which makes even steps: 100 pixels in 4 frames go 25, 50, 75,
    // 100. The last step lands exactly on `to`.
    Input::Current().OnPointerMove(Pointer::kMouse, Lerp(Input::Position(), to, 1.0f / static_cast<float>(left)));
    RunFrame();
  }
}

void Driver::Release() {
  Input::Current().OnPointerUp(Pointer::kMouse, Input::Position());
  RunFrame();
}

void Driver::Tap(Vec2 at) {
  Press(at);
  Release();
}

void Driver::Swipe(Flick flick, float fastestSpeed) {
  Press(kLowOnScreen);
  const float seconds = (kSwipeFrames + 1) * Time::Delta();  // The release takes a frame too.
  // At 60 frames a second the swipe lasts 13/60 s, so half of a top speed of 3000 pixels a second
  // needs 325 pixels.
  const float length = std::max(flick.strength * fastestSpeed * seconds, kShortestSwipe);
  const float heading = flick.heading * kDegToRad;
  // Heading 0 points straight up the screen, and positive headings lean right.
  MoveTo(kLowOnScreen + Vec2(std::sin(heading), std::cos(heading)) * length, kSwipeFrames);
  Release();
}

bool Driver::AwaitAttempt() {
  if (!RunUntil([this] { return IsIn(Phase::ReadyToThrow) || IsIn(Phase::ReadyToDive); })) return false;
  RunSeconds(0.5f);  // A glance at the level, during which a new cliff finishes loading.
  return true;
}

bool Driver::ThrowStone(Flick flick) {
  if (!IsIn(Phase::ReadyToThrow)) return false;
  Swipe(flick, view.StoneInHand()->maxSwipeVelocity);
  return RunUntil([this] { return !IsIn(Phase::ReadyToThrow); });
}

bool Driver::AwaitGoal() {
  // The result is ignored because the phase decides: an attempt that ended, or a wait that ran
  // out, gives false below.
  RunUntil([this] { return IsIn(Phase::ReadyToDive) || view.IsAttemptOver(); });
  if (IsIn(Phase::ReadyToDive)) RunSeconds(0.5f);
  return IsIn(Phase::ReadyToDive);
}

bool Driver::DiveAt(Vec3 target) {
  const Handle<JumpHumanFlickJumpController> diver = view.Diver();
  if (!diver || !diver->enableFlickInput) return false;

  if (JumpHumanFlickJumpController::IsParabolicJumpSystemEnabled()) {
    AimAt(target);
    Release();
  } else {
    Swipe(FlickToward(*diver, target), diver->maxSwipeVelocity);
  }
  // The wait also ends if the diver vanishes or goes over to physics, but only the diving phase
  // counts as success.
  return RunUntil([&] { return !diver || diver->IsInPhysicsMode() || IsIn(Phase::Diving); }) && IsIn(Phase::Diving);
}

// Hunts for the drag whose predicted landing is nearest to `target`, correcting it frame by frame.
// It ends with the finger still down, so the caller must release it to dive.
void Driver::AimAt(Vec3 target) {
  const bool pushes = JumpHumanFlickJumpController::IsParabolicJumpAutoFlipEnabled();
  const Vec2 origin = pushes ? kLowOnScreen : kHighOnScreen;
  // Negative when the aim is pulled back like a slingshot. A sensitivity of 0.02 gives 50 or -50
  // pixels a metre.
  const float pixelsPerMetre = (pushes ? 1 : -1) / ParabolicJumpTrajectory::Instance->dragSensitivity;
  const Vec2 outward(0, pushes ? kShortestAim : -kShortestAim);
  Press(origin);

  // The solver's tolerance makes the landing point jump about, so keep the best drag of the hunt.
  Vec2 drag = outward;
  Vec2 bestDrag = drag;
  float bestMiss = std::numeric_limits<float>::max();
  for (int frame = 0; frame < kAimFrames && IsIn(Phase::Aiming); ++frame) {
    MoveTo(OnScreen(origin + drag));
    const std::optional<Vec3> landing = AimedLanding(target.y);
    if (!landing) {
      // No landing means that the drag is too short or too weak, so it grows until there is one.
      drag += outward;
      continue;
    }
    const Vec2 miss = ViewAxes().ToScreen(target - *landing);
    const bool wouldCancel = Length(drag) < kShortestAim;
    if (Length(miss) < bestMiss && !wouldCancel) std::tie(bestMiss, bestDrag) = std::tuple(Length(miss), drag);
    // At 50 pixels a metre, a miss of 2 m moves the drag by 60 pixels. Correcting only part of the
    // miss keeps the hunt from overshooting.
    drag += miss * pixelsPerMetre * kAimGain;
  }
  // The last drag tried need not be the best. If none qualified, this is the shortest aim.
  MoveTo(OnScreen(origin + bestDrag));
  RunFrame();  // The arrow's gauge is a frame behind the finger.
}

/// Where a release would take the diver, obstacles aside. Nothing when it would cancel the aim.
std::optional<Vec3> Driver::AimedLanding(float waterHeight) const {
  const ParabolicJumpTrajectory& aim = *ParabolicJumpTrajectory::Instance;
  if (!view.Diver() || aim.GetDragDistance() <= kStillFingerDistance) return {};

  SceneObject& diver = view.Diver()->Object();
  Vec3 velocity = aim.GetInitialVelocity();
  // While the gauge is visible, the velocity follows from its power range instead: an output range
  // of 0.2 to 1 at half power gives 0.6.
  if (const Handle<ArrowJumpInputUI> gauge = ArrowJumpInputUI::Instance; gauge && gauge->IsVisible()) {
    if (aim.GetCurrentPower() < kWeakestArrow) return {};
    const float power = Lerp(gauge->minPowerOutput, gauge->maxPowerOutput, aim.GetCurrentPower());
    velocity = aim.CalculateVelocityFromDirectionAndPower(
        diver, aim.GetCurrentDirectionAngle(), power, JumpHumanFlickJumpController::IsParabolicJumpAutoFlipEnabled());
  }
  return ParabolicJumpTrajectory::SimulateLandingPosition(diver.Position(), velocity, waterHeight);
}

void Driver::SteerToward(Vec3 target) {
  const Vec2 center = Screen::Size() / 2.0f;
  Press(center);
  // Holds still for the diver's drag threshold before the first move.
  RunSeconds(view.Diver() ? view.Diver()->dragTimeThreshold : 0);

  // The condition does the steering: RunUntil calls it before each frame, and it stays false until
  // the dive is over.
  RunUntil([&] {
    if (!IsIn(Phase::Diving)) return true;
    const Vec2 miss = ViewAxes().ToScreen(target - RestOfDive(*view.Diver(), target.y).back());
    if (Length(miss) < kTolerableMiss) return false;

    // The game measures a drag against the screen's width and height.
    const Vec2 direction = Normalized(miss * Screen::Size());
    // A miss of 2 m moves the finger 16 pixels, and one of 5 m would move it 40 but is held to 33.
    const Vec2 next = Input::Position() + direction * std::min(Length(miss) * kSteeringGain, kFastestSteering);
    Input::Current().OnPointerMove(Pointer::kMouse, OnScreen(next));
    return false;
  });
  Release();
}

bool Driver::AwaitResult() {
  return RunUntil([this] { return view.IsAttemptOver(); });
}
