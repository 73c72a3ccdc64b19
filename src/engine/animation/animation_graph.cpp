/*
 * Builds the states and transitions that an Animator plays. All clips share one bone list, and
 * each key is laid out as a row in that list's order, so the animator samples bones by number
 * instead of by name.
 */
#include "engine/animation/animation_graph.h"

#include <stdexcept>

AnimationGraph& AnimationGraph::AddState(std::string name, AnimationClip clip) {
  // With a single track, both ends of the animator's mix are that track, whatever the parameter
  // holds.
  return AddBlendState(std::move(name), {}, {{0, std::move(clip)}});
}

AnimationGraph& AnimationGraph::AddBlendState(std::string name, std::string parameter, std::vector<BlendPoint> points) {
  if (points.empty()) throw std::invalid_argument("the animation state " + name + " has no clip");
  State& state = states.emplace_back(std::move(name), std::move(parameter));
  for (BlendPoint& point : points) {
    // A clip without keys gets one default key, so there is always a pose to sample.
    if (point.clip.keys.empty()) point.clip.keys.emplace_back();
    for (const AnimationClip::Key& key : point.clip.keys) {
      for (const Pose::Entry& entry : key.pose.Entries()) {
        if (std::ranges::find(bones, entry.bone) == bones.end()) bones.push_back(entry.bone);
      }
    }
    state.tracks.push_back({point.value, std::move(point.clip)});
  }
  // Rows of earlier states must grow too: if they cover 2 bones and this state brings 3 new ones,
  // each old row goes from 2 entries to 5.
  LayOutKeys();
  return *this;
}

AnimationGraph& AnimationGraph::AddTransition(std::string_view from, std::string_view to, When when, float blend) {
  const auto require = [this](std::string_view name) {
    if (const auto state = FindState(name)) return *state;
    throw std::invalid_argument("there is no animation state " + std::string(name));
  };
  // Indices stay valid because states are only appended.
  transitions.push_back(
      {from == kAnyState ? std::nullopt : std::optional(require(from)), require(to), std::move(when), blend});
  return *this;
}

std::optional<size_t> AnimationGraph::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found != states.end() ? std::optional<size_t>(found - states.begin()) : std::nullopt;
}

void AnimationGraph::LayOutKeys() {
  for (State& state : states) {
    for (Track& track : state.tracks) {
      track.keys.resize(track.clip.keys.size());
      for (size_t key = 0; key < track.keys.size(); ++key) {
        std::vector<BoneOffset>& offsets = track.keys[key];
        while (offsets.size() < bones.size()) offsets.push_back(track.clip.keys[key].pose.Of(bones[offsets.size()]));
      }
    }
  }
}
