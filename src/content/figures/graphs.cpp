/*
 * Defines which clip follows which for each kind of person. The throw and the dive are sets of
 * states that the graphs combine, and other divers use both. Transitions depend on flags set from
 * outside, among them the two from DiveTiming, or on the end of a clip. Figures of one kind share
 * a single graph that is not changed after it is built, so it must hold nothing that belongs to
 * one person.
 */
#include "content/figures/graphs.h"

#include "content/figures/clips.h"
#include "content/figures/dive_timing.h"
#include "engine/assets/assets.h"

namespace {

// The name identifies the graph, so two different graphs must not use the same one. `fill` is
// captured by reference and is valid only during this call.
SharedGraph Shared(std::string_view name, const std::function<void(AnimationGraph&)>& fill) {
  return Assets::Shared<const AnimationGraph>(name, [&fill] {
    auto graph = std::make_shared<AnimationGraph>();
    fill(*graph);
    return graph;
  });
}

void AddThrow(AnimationGraph& graph) {
  graph.AddState("Idle", Clips::WeighStone()).AddState("Throw", Clips::Throw()).AddState("Stand", Clips::Stand());
  // No transition leads into "Throw": it has to be played by name. It ends on the pose that
  // "Stand" begins with.
  graph.AddTransition("Throw", "Stand", When::Finished());
}

// The name of the first state is a parameter because the player and the other divers are told to
// jump by different names.
void AddDive(AnimationGraph& graph, const std::string& takeOff) {
  graph.AddState(takeOff, Clips::TakeOff())
      .AddState("Swan", Clips::Swan())
      .AddState("Plunge", Clips::Plunge())
      .AddState("PullOut", Clips::PullOut())
      .AddState("TreadWater", Clips::TreadWater());

  const When nearWater = When::True(std::string(DiveTiming::kNearWater));
  // On a low dive the water is near before the take-off has ended, and this leads straight to the
  // plunge, without the swan and with a blend of 0.3 s. From a greater height the take-off
  // finishes first.
  graph.AddTransition(takeOff, "Plunge", nearWater, 0.3f)
      .AddTransition(takeOff, "Swan", When::Finished(), 0)
      .AddTransition("Swan", "Plunge", nearWater)
      .AddTransition("Plunge", "PullOut", When::True(std::string(DiveTiming::kUnderWater)))
      .AddTransition("PullOut", "TreadWater", When::Finished(), 0);
}

AnimationClip ClipOf(OnlookerPose pose) {
  switch (pose) {
    case OnlookerPose::Wave:
      return Clips::Wave();
    case OnlookerPose::Cheer:
      return Clips::Cheer();
    case OnlookerPose::Point:
      return Clips::Point();
    case OnlookerPose::Sit:
      // Leaves the switch for the return below it, which gives the function a result on every
      // path.
      break;
  }
  return Clips::Sit();
}

}  // namespace

SharedGraph ThrowerGraph() { return Shared("People/Thrower", AddThrow); }

SharedGraph DiverGraph() {
  return Shared("People/Diver", [](AnimationGraph& graph) {
    // Walk appears twice, so speeds from 0.4 to 1 give a pure walk. A speed of 0.2 is half
    // standing, half walking, and 1.5 is half walking, half running.
    graph.AddBlendState("Move", "Speed",
                        {{0, Clips::Stand()}, {0.4f, Clips::Walk()}, {1, Clips::Walk()}, {2, Clips::Run()}});
    AddDive(graph, "JumpStart");
    // "Jump" must stay set for the whole dive: as soon as it is false, any state goes back to
    // "Move".
    graph.AddTransition("Move", "JumpStart", When::True("Jump"), 0.07f)
        .AddTransition(AnimationGraph::kAnyState, "Move", When::False("Jump"), 0.2f);
  });
}

SharedGraph OtherDiverGraph() {
  return Shared("People/OtherDiver", [](AnimationGraph& graph) {
    AddThrow(graph);
    // Nothing in this graph leads into "Jump" or back out of the dive, so the take-off is played
    // by name.
    AddDive(graph, "Jump");
  });
}

SharedGraph OnlookerGraph(OnlookerPose pose) {
  // The pose is part of the name, since otherwise all onlookers would share the graph of whichever
  // was asked for first.
  return Shared(fmt::format("People/Onlooker{}", static_cast<int>(pose)),
                [pose](AnimationGraph& graph) { graph.AddState("Idle", ClipOf(pose)); });
}
