/*
 * Makes a flat fish in one of two colours that swims by swinging its body from side to side. The
 * steps are a shared mesh per colour, a child object that carries it, and an Animator on the model
 * that turns the child.
 */
#include <array>

#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"
#include "engine/animation/animator.h"

namespace {

constexpr std::array kScales{Color::Hex(0xFF8A3D), Color::Hex(0xFFD24A)};

/// Flat, like a fish seen through the surface.
void ModelFish(MeshBuilder& fish, Color color) {
  fish.Tube(
          {{{0, 0, 0.55f}, 0}, {{0, 0, 0.38f}, 0.15f, 0.3f}, {{0, 0, 0.1f}, 0.2f, 0.3f}, {{0, 0, -0.42f}, 0.04f, 0.3f}},
          4)
      .Gradient(color.Shaded(0.85f), Lerp(color, kIvory, 0.4f), kForward);
  fish.Polygon({{0, 0, -0.33f}, {0.23f, 0, -0.75f}, {0, 0, -0.6f}}).Paint(color.Shaded(0.85f)).MirrorX();
  fish.Polygon({{0.15f, 0, 0.25f}, {0.37f, 0, -0.02f}, {0.15f, 0, 0.06f}}).Paint(kIvory).MirrorX();
  // Comes last, because it has to enlarge the parts added above together.
  fish.All().Scale(1.3f);
}

AnimationGraph FishGraph() {
  const Pose left = Pose().Turn("Body", 0, -11), right = Pose().Turn("Body", 0, 11);
  AnimationGraph graph;
  graph.AddState("Swim", {.keys = {{0, left}, {0.2f, right}, {0.4f, left}}, .loops = true});
  return graph;
}

}  // namespace

void BuildFish(SceneObject& model, int look) {
  const size_t kind = static_cast<size_t>(look) % kScales.size();
  const auto mesh =
      ActorMesh(fmt::format("Fish{}", kind), [kind](MeshBuilder& fish) { ModelFish(fish, kScales[kind]); });
  // The clip turns the object called "Body", so this name must match the one in FishGraph.
  // Swinging a child leaves the model's own rotation to whoever steers it.
  AddMesh(model.AddChild("Body"), mesh).castsShadows = false;
  model.Add<Animator>([kind](Animator& animator) {
    animator.graph = std::make_shared<AnimationGraph>(FishGraph());
    // The second look swims at 1.17 times the speed, so fish of different looks drift out of step.
    animator.speed = 1 + 0.17f * static_cast<float>(kind);
  });
}
