#include "engine/animation/animation.h"

#include "engine/animation/animator.h"

void Animation::Add(Animator& animator) {
  if (std::ranges::find(animators, Handle<Animator>(animator)) == animators.end()) animators.emplace_back(animator);
}

void Animation::Advance(float seconds) {
  std::erase_if(animators, [](Handle<Animator> animator) { return !animator || !animator->IsLive(); });
  // An event may bring more animators to life; they begin next frame.
  for (size_t index = 0, count = animators.size(); index < count; ++index) {
    const Handle<Animator> animator = animators[index];
    if (animator && animator->IsLive()) animator->Advance(seconds);
  }
}
