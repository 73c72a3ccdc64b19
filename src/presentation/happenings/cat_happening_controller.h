#pragma once

#include <string>
#include <vector>

#include "presentation/happenings/base_happening_controller.h"

class Animator;
class RigidBody;

/// A cat that sits and mews, and leaps off the cliff with the diver.
class CatHappeningController : public BaseHappeningController {
 public:
  float jumpForwardForce = 5;  ///< Metres a second, like the next.
  float jumpUpwardForce = 8;
  Handle<Animator> catAnimator;  ///< Found at or below its object when unset.
  std::string idleAnimationTrigger = "Idle";
  std::string jumpAnimationTrigger = "Jump";
  bool enableCatSE = true;
  std::vector<std::string> catSEKeys{"cat01", "cat02", "cat03"};
  float catSEInterval = 1;  ///< Seconds.

  void StartIdling() override;
  void ExecuteAction() override;

 private:
  void OnCreate() override;
  void ResetState() override;
  int NextMewIndex() const;
  Routine Mew();

  Handle<RigidBody> body;
  RoutineHandle mewing;
  int _lastPlayedSEIndex = -1;
};
