#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"

/// Everything that people do.
namespace Clips {

/// The stone in a thrower's hand, which some clips move as if it were a bone.
inline constexpr std::string_view kHandStone = "HandRock";
/// Seconds into the throw at which the stone leaves the hand.
inline constexpr float kThrowRelease = 0.8f;

// On the ground
AnimationClip Stand();
AnimationClip Walk();
AnimationClip Run();
AnimationClip WeighStone();
AnimationClip Throw();

// The dive, in order. The figure's object stays upright; the hips turn the body head down.
AnimationClip TakeOff();
AnimationClip Swan();
AnimationClip Plunge();
AnimationClip PullOut();
AnimationClip TreadWater();

// Looking on
AnimationClip Wave();
AnimationClip Cheer();
AnimationClip Point();
AnimationClip Sit();

}  // namespace Clips
