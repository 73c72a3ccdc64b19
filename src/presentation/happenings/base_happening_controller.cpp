#include "presentation/happenings/base_happening_controller.h"

void BaseHappeningController::Initialize(std::shared_ptr<const HappeningDefinition> definition,
                                         Handle<CliffHappeningLocators> locators, const Waypoints& /*pathWaypoints*/,
                                         int index) {
  _definition = std::move(definition);
  _cliffLocators = locators;
  _locatorIndex = index;
  BaseHappeningController::ResetState();
}

void BaseHappeningController::Cleanup() {
  _isIdling = _isExecuting = false;
  _isCompleted = true;
}

void BaseHappeningController::ResetForRetry() {
  BeginIdling();
  _isCompleted = false;
}

void BaseHappeningController::ResetState() { _isIdling = _isExecuting = _isCompleted = false; }

void BaseHappeningController::BeginIdling() {
  _isIdling = true;
  _isExecuting = false;
}

bool BaseHappeningController::BeginExecuting() {
  if (_isExecuting || _isCompleted) return false;
  _isIdling = false;
  _isExecuting = true;
  return true;
}
