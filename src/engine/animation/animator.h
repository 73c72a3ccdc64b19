#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/scene/component.h"

/// Poses the objects below its own by the states of a graph, on game time. Switching it off leaves them as they are
/// and sends it back to the first state.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimationGraph> graph;  ///< Set before the animator is first used.
  Handle<SceneObject> hips;                     ///< Set when the figure is a person.
  float speed = 1;
  bool applyRootMotion = false;

  /// Starts a state from its beginning, easing out of the present pose. An unknown name is warned about.
  void Play(std::string_view name, float blendSeconds = AnimationGraph::kDefaultBlend);
  std::string_view CurrentState() const;

  // Parameters need no declaring, and start as false or zero.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Holds until the animator next runs, whether or not a transition takes it.
  void SetTrigger(std::string_view name);

  /// Calls `listener` whenever a clip passes an event of this name.
  void OnEvent(std::string name, std::function<void()> listener);

  /// Moves on by `seconds` and poses the bones. The frame loop calls this; a call of one's own skips ahead.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
  };
  struct Bone {
    Handle<SceneObject> object;
    LocalPose rest;
    LocalPose blendStart;
  };
  struct Parameter {
    std::string name;
    float value = 0;
  };
  struct Listener {
    std::string event;
    std::function<void()> call;
  };
  /// The two clips of the present state that are playing, and the share of the second.
  struct Mix {
    const AnimationGraph::Track& first;
    const AnimationGraph::Track& second;
    float share;
  };

  void BindBones();
  void Enter(size_t newState, float blendSeconds);
  void TakeDueTransition();
  bool IsDue(const When& when) const;
  Mix CurrentMix() const;
  void PoseBones(const Mix& mix);
  void RaiseEvents(const AnimationClip& clip, float fromPhase, float toPhase);

  std::vector<Bone> bones;
  std::vector<Parameter> parameters;
  std::vector<std::string> triggers;
  std::vector<Listener> listeners;
  size_t state = 0;
  float phase = 0;  ///< How much of the state's clip has played, 0..1.
  bool hasFinished = false;
  float blendElapsed = 0;
  float blendDuration = 0;
};
