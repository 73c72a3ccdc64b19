#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

/// What makes an animator pass from one state to another.
struct When {
  enum class Test { IsTrue, IsFalse, Triggered, Finished };

  static When True(std::string flag) { return {Test::IsTrue, std::move(flag)}; }
  static When False(std::string flag) { return {Test::IsFalse, std::move(flag)}; }
  static When Triggered(std::string trigger) { return {Test::Triggered, std::move(trigger)}; }
  static When Finished() { return {Test::Finished, {}}; }

  Test test = Test::Finished;
  std::string parameter;
};

/// The named states of an animator and the ways between them. The first state is where it begins.
///
///     auto graph = std::make_shared<AnimationGraph>();
///     graph->AddState("Idle", sit).AddState("Jump", leap);
///     graph->AddTransition(AnimationGraph::kAnyState, "Jump", When::Triggered("Jump"));
///     graph->AddTransition("Jump", "Idle", When::Finished(), 0.3f);
class AnimationGraph {
 public:
  static constexpr std::string_view kAnyState = "*";
  static constexpr float kDefaultBlend = 0.1f;  ///< Seconds.

  /// A clip, and the value of a float parameter at which it plays alone.
  struct BlendPoint {
    float value = 0;
    AnimationClip clip;
  };

  AnimationGraph& AddState(std::string name, AnimationClip clip);
  /// A state that mixes the two clips nearest to `parameter`, in step with each other. List them by rising value.
  AnimationGraph& AddBlendState(std::string name, std::string parameter, std::vector<BlendPoint> points);
  /// Both states must have been added. Of several transitions that are due, the first added is taken.
  AnimationGraph& AddTransition(std::string_view from, std::string_view to, When when, float blend = kDefaultBlend);

 private:
  friend class Animator;

  /// A clip whose keys are laid out by the graph's bone numbers.
  struct Track {
    float value = 0;
    AnimationClip clip;
    std::vector<std::vector<BoneOffset>> keys;
  };
  struct State {
    std::string name;
    std::string blendParameter;
    std::vector<Track> tracks;
  };
  struct Transition {
    std::optional<size_t> from;  ///< Empty for any state.
    size_t to = 0;
    When when;
    float blend = 0;
  };

  std::optional<size_t> FindState(std::string_view name) const;
  void LayOutKeys();

  std::vector<std::string> bones;
  std::vector<State> states;
  std::vector<Transition> transitions;
};
