#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "presentation/happenings/cliff_happening_locators.h"

struct HappeningDefinition;

/// The root component of a happening. It idles from the level load until it is set off, executes, and completes.
class BaseHappeningController : public Component {
 public:
  virtual void Initialize(std::shared_ptr<const HappeningDefinition> definition,
                          Handle<CliffHappeningLocators> locators, const Waypoints& pathWaypoints, int index);
  virtual void StartIdling() = 0;
  /// Acts once for each attempt.
  virtual void ExecuteAction() = 0;
  /// Undoes what it did to the stage, just before it is destroyed.
  virtual void Cleanup();
  virtual void ResetForRetry();

  const std::shared_ptr<const HappeningDefinition>& Definition() const { return _definition; }
  int LocatorIndex() const { return _locatorIndex; }
  bool IsIdling() const { return _isIdling; }
  bool IsExecuting() const { return _isExecuting; }
  bool IsCompleted() const { return _isCompleted; }

 protected:
  virtual void ResetState();

  void BeginIdling();
  /// False, changing nothing, when it was set off before.
  bool BeginExecuting();
  void Complete() { _isCompleted = true; }

 private:
  std::shared_ptr<const HappeningDefinition> _definition;
  Handle<CliffHappeningLocators> _cliffLocators;
  int _locatorIndex = 0;
  bool _isIdling = false;
  bool _isExecuting = false;
  bool _isCompleted = false;
};
