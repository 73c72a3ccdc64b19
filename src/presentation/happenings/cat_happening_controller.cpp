#include "presentation/happenings/cat_happening_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "presentation/stagecraft.h"

void CatHappeningController::OnCreate() {
  body = Object().Get<RigidBody>();
  if (!catAnimator) catAnimator = Object().GetInChildren<Animator>();
}

void CatHappeningController::StartIdling() {
  BeginIdling();
  Freeze(body);
  SetTrigger(catAnimator, idleAnimationTrigger);
  mewing.Stop();
  _lastPlayedSEIndex = -1;
  if (enableCatSE) mewing = StartRoutine(Mew());
}

void CatHappeningController::ExecuteAction() {
  if (!BeginExecuting()) return;
  mewing.Stop();
  SetTrigger(catAnimator, jumpAnimationTrigger);
  Fling(body, Object().Forward() * jumpForwardForce + kUp * jumpUpwardForce);
}

void CatHappeningController::ResetState() {
  BaseHappeningController::ResetState();
  mewing.Stop();
  _lastPlayedSEIndex = -1;
}

Routine CatHappeningController::Mew() {
  while (!catSEKeys.empty()) {
    _lastPlayedSEIndex = NextMewIndex();
    PlayEffectIf(enableCatSE, catSEKeys[_lastPlayedSEIndex]);
    co_await WaitSeconds(catSEInterval);
  }
}

/// Any but the last one played, unless there is only one.
int CatHappeningController::NextMewIndex() const {
  const int count = static_cast<int>(catSEKeys.size());
  if (count == 1) return 0;
  if (_lastPlayedSEIndex < 0) return Random::Range(0, count);
  const int other = Random::Range(0, count - 1);
  return other < _lastPlayedSEIndex ? other : other + 1;
}
