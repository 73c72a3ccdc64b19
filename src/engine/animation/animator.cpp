/*
 * Plays an AnimationGraph on the bones below the animator's object. Each Advance takes at most one
 * due transition, moves a phase from 0 to 1 through the current clip or mix of clips, poses the
 * bones, then applies root motion and raises events. Play and transitions both go through Enter,
 * which records the bones' present pose as the start of the blend.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/animation/clip_cursor.h"
#include "engine/scene/scene.h"

void Animator::Play(std::string_view name, float blendSeconds) {
  const auto found = graph ? graph->FindState(name) : std::nullopt;
  if (!found) return Log::Warning("{} has no animation state \"{}\"", Object().name, name);
  // Enter records a blend start only for bones already bound, so binding comes first.
  BindBones();
  Enter(*found, blendSeconds);
}

std::string_view Animator::CurrentState() const {
  return graph && state < graph->states.size() ? graph->states[state].name : std::string_view();
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  (found != parameters.end() ? *found : parameters.emplace_back(std::string(name))).value = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found != parameters.end() ? found->value : 0;
}

void Animator::SetTrigger(std::string_view name) {
  // Setting a trigger twice before the next Advance leaves one entry.
  std::erase(triggers, name);
  triggers.emplace_back(name);
}

void Animator::OnEvent(std::string name, std::function<void()> listener) {
  listeners.push_back({std::move(name), std::move(listener)});
}

void Animator::Advance(float seconds) {
  // An empty name also covers a missing graph or one without states, so the code below can use
  // both unchecked.
  if (CurrentState().empty()) return;
  BindBones();
  TakeDueTransition();

  // Speed scales the blend and root motion as well as the clip.
  seconds *= speed;
  const Mix mix = CurrentMix();
  const AnimationClip& leading = (mix.share < 0.5f ? mix.first : mix.second).clip;
  // Mixing the durations keeps both clips at one phase. Clips of 1 and 2 seconds at share 0.25
  // last 1.25 seconds, so a step of 0.125 advances the phase by 0.1.
  const float duration = Lerp(mix.first.clip.Duration(), mix.second.clip.Duration(), mix.share);
  const float fromPhase = phase;
  const float toPhase = duration > 0 ? phase + seconds / duration : 1;
  // Read before hasFinished changes, so the step that reaches the end still moves the root and
  // raises the last events.
  const bool isPlaying = leading.loops || !hasFinished;
  // A loop also counts as finished after its first round, which lets a Finished transition leave
  // it on the next Advance.
  hasFinished = hasFinished || toPhase >= 1;
  phase = leading.loops ? Repeat(toPhase, 1) : Clamp01(toPhase);
  blendElapsed += seconds;

  PoseBones(mix);
  if (!isPlaying) return;
  const Vec3 rootVelocity = Lerp(mix.first.clip.rootVelocity, mix.second.clip.rootVelocity, mix.share);
  if (applyRootMotion && rootVelocity != Vec3()) Object().Move(Object().Rotation() * rootVelocity * seconds);
  RaiseEvents(leading, fromPhase, toPhase);
}

void Animator::OnEnable() {
  Animation::Current().Add(*this);
  if (CurrentState().empty()) return;
  BindBones();
  PoseBones(CurrentMix());
}

// Returns to the first state without a blend, so enabling starts from the beginning.
void Animator::OnDisable() { Enter(0, 0); }

// Entries match the graph's bone numbers, so a bone that is not found still takes a place. The
// rest pose is captured once, before this animator first moves the bone, because every later pose
// is an offset from it.
void Animator::BindBones() {
  while (bones.size() < graph->bones.size()) {
    const std::string& name = graph->bones[bones.size()];
    Bone& bone = bones.emplace_back(Object().FindDescendant(name));
    if (bone.object) {
      bone.rest = {bone.object->LocalPosition(), bone.object->LocalRotation(), bone.object->LocalScale()};
    } else {
      Log::Warning("{} has no bone \"{}\"", Object().name, name);
    }
  }
}

void Animator::Enter(size_t newState, float blendSeconds) {
  state = newState;
  phase = 0;
  hasFinished = false;
  blendElapsed = 0;
  blendDuration = blendSeconds;
  for (Bone& bone : bones) {
    if (!bone.object) continue;
    // Starting from where the bones are now keeps a blend that interrupts another from jumping.
    bone.blendStart = {bone.object->LocalPosition(), bone.object->LocalRotation(), bone.object->LocalScale()};
  }
}

void Animator::TakeDueTransition() {
  for (const auto& [from, to, when, blend] : graph->transitions) {
    // A flag that stays set must not restart its state every frame; a trigger may restart it.
    const bool applies = from ? *from == state : to != state || when.test == When::Test::Triggered;
    if (applies && IsDue(when)) {
      Enter(to, blend);
      break;
    }
  }
  // Triggers last for one Advance, whether or not a transition used them.
  triggers.clear();
}

bool Animator::IsDue(const When& when) const {
  switch (when.test) {
    case When::Test::IsTrue:
      return GetBool(when.parameter);
    case When::Test::IsFalse:
      return !GetBool(when.parameter);
    case When::Test::Triggered:
      return std::ranges::find(triggers, when.parameter) != triggers.end();
    case When::Test::Finished:
      break;
  }
  return hasFinished;
}

// With tracks at 0, 2 and 6 and a value of 3, lower is the track at 2, upper the one at 6, and the
// share 0.25. Past the last value both ends are the last track.
Animator::Mix Animator::CurrentMix() const {
  const auto& [name, parameter, tracks] = graph->states[state];
  const float value = GetFloat(parameter);
  size_t lower = 0;
  while (lower + 1 < tracks.size() && tracks[lower + 1].value <= value) ++lower;
  const size_t upper = std::min(lower + 1, tracks.size() - 1);
  return {tracks[lower], tracks[upper], InverseLerp(tracks[lower].value, tracks[upper].value, value)};
}

void Animator::PoseBones(const Mix& mix) {
  const ClipCursor first(mix.first.clip, mix.first.keys, phase);
  const ClipCursor second(mix.second.clip, mix.second.keys, phase);
  const float arrived = SmoothStep(Progress(blendElapsed, blendDuration));
  const auto blend = [](const LocalPose& a, const LocalPose& b, float t) {
    return LocalPose{Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t), Lerp(a.scale, b.scale, t)};
  };

  for (size_t index = 0; index < bones.size(); ++index) {
    const Bone& bone = bones[index];
    if (!bone.object) continue;
    const auto poseAt = [&](const ClipCursor& cursor) {
      const auto [angles, shift, scale] = cursor.Sample(index);
      return LocalPose{bone.rest.position + shift, bone.rest.rotation * Euler(angles), bone.rest.scale * scale};
    };
    LocalPose pose = poseAt(first);
    if (mix.share > 0) pose = blend(pose, poseAt(second), mix.share);
    if (arrived < 1) pose = blend(bone.blendStart, pose, arrived);
    bone.object->SetLocalPose(pose.position, pose.rotation);
    if (pose.scale != bone.object->LocalScale()) bone.object->SetLocalScale(pose.scale);
  }
}

void Animator::RaiseEvents(const AnimationClip& clip, float fromPhase, float toPhase) {
  if (listeners.empty()) return;
  // The clip is a reference into the graph, which must outlive this loop.
  const auto keptGraph = graph;  // A listener may replace it.
  for (const auto& [time, name] : clip.events) {
    float due = Progress(time, clip.Duration());
    // In a loop stepping from 0.95 to 1.05, an event at 0.02 counts as 1.02 and is raised.
    if (clip.loops && due < fromPhase) due += 1;
    // The end of a step is exclusive, leaving an event there to the next step. A clip that does
    // not loop has no next step, so its last one includes the end.
    const bool wasPassed = due >= fromPhase && (due < toPhase || (!clip.loops && toPhase >= 1));
    // A listener may add others or destroy this animator, so the size and IsAlive are checked each
    // round, and the call is copied before it runs.
    for (size_t index = 0; wasPassed && index < listeners.size() && IsAlive(); ++index) {
      if (listeners[index].event == name) Scene::Guarded(*this, name, std::function(listeners[index].call));
    }
  }
}
