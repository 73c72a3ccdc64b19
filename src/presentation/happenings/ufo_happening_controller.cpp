/*
 * Bobs a UFO about a fixed point while it is idle, and moves it from waypoint to waypoint once the
 * action begins. Each frame picks one of the two by the state kept in the base class. After the
 * last waypoint it completes and stays where it is.
 */
#include "presentation/happenings/ufo_happening_controller.h"

void UFOHappeningController::Initialize(std::shared_ptr<const HappeningDefinition> definition,
                                        Handle<CliffHappeningLocators> locators, const Waypoints& pathWaypoints,
                                        int index) {
  BaseHappeningController::Initialize(std::move(definition), locators, pathWaypoints, index);
  _pathWaypoints = pathWaypoints;
  _currentWaypointIndex = 0;
  HoverHere();
}

void UFOHappeningController::StartIdling() {
  BeginIdling();
  // Hovering restarts about the place where the object is now, not about one noted earlier.
  HoverHere();
}

void UFOHappeningController::ExecuteAction() {
  if (BeginExecuting()) _currentWaypointIndex = 0;
}

void UFOHappeningController::ResetState() {
  BaseHappeningController::ResetState();
  _currentWaypointIndex = 0;
  _hoverTimer = 0;
}

void UFOHappeningController::OnFrame() {
  if (IsIdling()) {
    Hover();
  } else if (IsExecuting() && !IsCompleted()) {
    FollowPath();
  }
}

// The timer goes back to zero together with the new centre, because the sine is zero there and the
// bobbing starts without a jump.
void UFOHappeningController::HoverHere() {
  _hoverTimer = 0;
  _basePosition = Object().Position();
}

void UFOHappeningController::Hover() {
  // Wrapping at 1 keeps the timer within one cycle. At 1 cycle a second, 0.25 seconds gives a
  // quarter turn, and the UFO is at its full 0.5 metres above the centre.
  _hoverTimer = Repeat(_hoverTimer + Time::Delta() * hoverFrequency, 1);
  Object().SetPosition(_basePosition + kUp * (hoverAmplitude * std::sin(kTau * _hoverTimer)));
}

void UFOHappeningController::FollowPath() {
  // An empty path ends here too, in the first frame of the flight.
  if (_currentWaypointIndex >= _pathWaypoints.size()) return Complete();
  const Handle<SceneObject> waypoint = _pathWaypoints[_currentWaypointIndex];
  const Vec3 position = Object().Position();
  // A waypoint that is gone is skipped like one already reached. Either way this frame only
  // advances the index, and the movement goes on in the next.
  if (!waypoint || Distance(position, waypoint->Position()) <= waypointReachDistance) {
    ++_currentWaypointIndex;
    return;
  }
  // Never past the waypoint: a long frame would otherwise leave it swinging to and fro about it.
  Object().SetPose(
      MoveTowards(position, waypoint->Position(), moveSpeed * Time::Delta()),
      Slerp(Object().Rotation(), LookRotation(waypoint->Position() - position), rotationSpeed * Time::Delta()));
}
