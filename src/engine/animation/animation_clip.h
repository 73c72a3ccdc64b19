#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.h"

/// How a key pose is reached from the one before it.
enum class Ease {
  Flow,  ///< On a smooth curve through the neighbouring keys, which never overshoots them.
  Linear,
  In,   ///< Starts slowly.
  Out,  ///< Ends slowly.
  InOut,
};

/// Key poses over time.
///
///     const AnimationClip flap{.keys = {{0, wingsUp}, {0.25f, wingsDown}, {0.6f, wingsUp}}, .loops = true};
struct AnimationClip {
  struct Key {
    float time = 0;  ///< Seconds, rising from 0. The last key ends the clip; in a loop it repeats the first.
    Pose pose;
    Ease ease = Ease::Flow;
  };
  struct Event {
    float time = 0;
    std::string name;
  };

  std::vector<Key> keys;
  bool loops = false;  ///< Otherwise the last pose is held.
  std::vector<Event> events;
  Vec3 rootVelocity;  ///< Root motion: metres a second along the animator's own axes.

  float Duration() const { return keys.empty() ? 0 : keys.back().time; }
};
