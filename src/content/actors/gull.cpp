/*
 * Builds a gull that circles on one looping clip, with a two-part wing on either side. Feathers
 * are drawn for the right wing and mirrored onto the left one's bones. Wings turns a lift and a
 * tip angle into a whole pose, and Flying strings such poses into beats and a glide.
 */
#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"

namespace {

// Must match the bone list in BuildGull. Each left bone directly follows its right one, because
// AddFeathers finds it by adding 1.
enum Bone { kBody, kWingR, kWingL, kTipR, kTipL };

const Vec3 kShoulder{0.06f, 0.03f, 0.05f};
const Vec3 kWrist{0.38f, 0.03f, 0.1f};

/// A piece of both wings, from its outline in x and z on the right side.
void AddFeathers(MeshBuilder& gull, const std::vector<Vec2>& outline, Color color, Bone bone) {
  // The outline is extruded upright and then laid flat, which turns its second coordinate into z.
  gull.Extrude(outline, 0.016f).Rotate(90, 0, 0).Move(0, kShoulder.y, 0).Paint(color).Bind(bone).MirrorX([](int right) {
    return right + 1;
  });
}

void ModelGull(MeshBuilder& gull) {
  gull.Tube({{{0, 0.04f, 0.36f}, 0.025f},
             {{0, 0.045f, 0.29f}, 0.06f},
             {{0, 0.02f, 0.2f}, 0.055f},
             {{0, 0, 0.06f}, 0.095f},
             {{0, 0, -0.12f}, 0.07f},
             {{0, 0.01f, -0.27f}, 0.025f}},
            6)
      .Bind(kBody);
  gull.Rod({0, 0.04f, 0.35f}, {0, 0.025f, 0.48f}, 0.026f, 0.004f, 4).Paint(Color::Hex(0xFFB020)).Bind(kBody);
  gull.Extrude({{-0.04f, -0.18f}, {0.04f, -0.18f}, {0.11f, -0.39f}, {0, -0.42f}, {-0.11f, -0.39f}}, 0.016f)
      .Rotate(90, 0, 0)
      .Bind(kBody);
  AddFeathers(gull, {{0.04f, 0.13f}, {0.39f, 0.2f}, {0.39f, -0.03f}, {0.04f, -0.1f}}, Color::Hex(0xF4F7FB), kWingR);
  // Starts at 0.37 while the inner wing ends at 0.39. This overlap lies around the wrist at 0.38
  // and covers the joint as it bends.
  AddFeathers(gull, {{0.37f, 0.2f}, {0.67f, 0.08f}, {0.62f, -0.08f}, {0.37f, -0.03f}}, Color::Hex(0xD5DDE8), kTipR);
  AddFeathers(gull, {{0.67f, 0.08f}, {0.86f, -0.13f}, {0.62f, -0.08f}}, kCharcoal, kTipR);
}

/// Banked into its circle, which runs to the left.
Pose Wings(float lift, float tips) {
  // The body moves against the wings: a lift of 44 lowers it by about 0.05 and -26 raises it by
  // about 0.03. The tips hang from the wings and add to their turn, so 44 with tips at -12 leaves
  // them at 32.
  return Pose()
      .Turn("Body", 0, 0, 14)
      .Shift("Body", kDown * (lift / 900))
      .Turn("WingR", 0, 0, lift)
      .Turn("WingL", 0, 0, -lift)
      .Turn("TipR", 0, 0, tips)
      .Turn("TipL", 0, 0, -tips);
}

/// Two beats, then a glide.
AnimationClip Flying() {
  const Pose glide = Wings(10, -14), up = Wings(44, -12), down = Wings(-26, -16);
  // Starts and ends in the same glide, so it loops without a jump.
  return {
      .keys = {{0, glide}, {0.2f, up}, {0.42f, down}, {0.68f, up}, {0.9f, down}, {1.2f, Wings(16, -8)}, {2.6f, glide}},
      .loops = true};
}

}  // namespace

void BuildGull(SceneObject& model) {
  AnimationGraph graph;
  graph.AddState("Fly", Flying());
  const Vec3 mirror{-1, 1, 1};
  AddAnimatedSkin(model, ActorMesh("Gull", ModelGull),
                  {{"Body", -1, {}},
                   {"WingR", kBody, kShoulder},
                   {"WingL", kBody, kShoulder * mirror},
                   {"TipR", kWingR, kWrist},
                   {"TipL", kWingL, kWrist * mirror}},
                  std::move(graph));
  // Must follow AddAnimatedSkin, which adds the renderer.
  model.Get<Renderer>()->castsShadows = false;
}
