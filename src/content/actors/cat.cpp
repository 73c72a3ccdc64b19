/*
 * Builds the cat out of a skinned mesh, a skeleton and a graph of clips, which BuildCat hands to
 * AddAnimatedSkin together. The mesh is bound to bones by their number in Bone, while the poses
 * turn them by name, so both have to agree with the list in BuildCat. The graph plays Sitting
 * until "Jump", then Pouncing once and a flailing loop that lasts until another trigger.
 */
#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"

namespace {

// The order must match the bone list in BuildCat, where these numbers also serve as parents. A
// left limb must directly follow its right one, as OtherSide relies on it.
enum Bone { kRoot, kBody, kHead, kTail, kTailMiddle, kTailTip, kArmR, kArmL, kLegR, kLegL };

constexpr Color kGinger = Color::Hex(0xFF9A33);
constexpr Color kStripe = Color::Hex(0xD3620F);
constexpr Color kPink = Color::Hex(0xFF8FA3);

// Joints in the model's space. The mesh and the skeleton both use the shoulder, thigh and tail
// joints, so moving one here keeps the skin and its pivot together.
const Vec3 kHips{0, 0.2f, -0.11f};
const Vec3 kNeck{0, 0.26f, 0.13f};
const Vec3 kSkull{0, 0.33f, 0.19f};
const Vec3 kShoulder{0.05f, 0.19f, 0.09f};
const Vec3 kThigh{0.06f, 0.19f, -0.11f};
const Vec3 kTailJoints[] = {{0, 0.23f, -0.17f}, {0, 0.23f, -0.29f}, {0, 0.23f, -0.4f}};

// Tells MirrorX which bone the mirrored copy follows: kArmR (6) becomes kArmL (7). Other bones
// stay as they are.
int OtherSide(int bone) { return bone == kArmR || bone == kLegR ? bone + 1 : bone; }

Color Tabby(const Shape::Face& face) {
  // Ivory for the belly, and for the last two segments of the tail, whose centres lie near z
  // -0.475 and -0.525.
  if (face.normal.y < -0.6f || face.center.z < -0.47f) return kIvory;
  // Stripes repeat every 0.1 along Z, half stripe and half ginger: z 0.03 is striped and 0.07 is
  // not. Faces that don't look upward stay ginger.
  return face.normal.y > 0.1f && Repeat(face.center.z, 0.1f) < 0.05f ? kStripe : kGinger;
}

/// A tube along Z with a section at every stripe's edge.
Shape& StripedTube(MeshBuilder& cat, float y, float front, std::initializer_list<float> radii) {
  std::vector<MeshBuilder::Section> sections;
  for (const float radius : radii) {
    // Sections lie 0.05 apart, half a stripe period. `front` must be a multiple of 0.05 too, or
    // faces would straddle the edges of stripes and the pattern turn ragged.
    sections.push_back({{0, y, front - 0.05f * static_cast<float>(sections.size())}, radius});
  }
  return cat.Tube(sections).PaintFaces(Tabby);
}

void ModelHead(MeshBuilder& head) {
  head.Sphere(0.11f, 10).Scale(1.15f, 0.92f, 0.92f).Paint(kGinger);
  head.Cone(0.055f, 0.11f, 4).Scale(1, 1, 0.6f).Rotate(0, 0, -24).Move(0.082f, 0.112f, 0).Paint(kStripe).MirrorX();
  head.Cone(0.034f, 0.075f, 4).Scale(1, 1, 0.5f).Rotate(0, 0, -24).Move(0.08f, 0.108f, 0.018f).Paint(kPink).MirrorX();
  head.Sphere(0.034f, 8).Move(0.023f, -0.032f, 0.085f).Paint(kIvory).MirrorX();
  head.Cone(0.016f, 0.02f, 4).Rotate(180, 0, 0).Move(0, -0.008f, 0.112f).Paint(kPink);
  head.Sphere(0.029f, 8).Scale(1, 1.1f, 0.5f).Move(0.05f, 0.02f, 0.085f).Paint(Color::Hex(0xC9F26B)).MirrorX();
  // The pupils reach about 0.006 further forward than the eyes, enough to show in front of them.
  head.Sphere(0.019f, 8).Scale(0.85f, 1.3f, 0.5f).Move(0.049f, 0.02f, 0.096f).Paint(kCharcoal).MirrorX();
  for (const float droop : {-0.05f, -0.015f}) {
    head.Rod({0.045f, -0.03f, 0.1f}, {0.175f, droop, 0.1f}, 0.004f, 0.002f, 3).Paint(kIvory).MirrorX();
  }
}

void AddLeg(MeshBuilder& cat, Vec3 top, float thickness, Bone bone) {
  const Vec3 paw = WithY(top, 0.028f);
  cat.Capsule(top, paw, thickness, 0.024f, 6).Paint(kGinger).Bind(bone).MirrorX(OtherSide);
  cat.Sphere(0.033f, 6).Move(paw + kForward * 0.01f).Paint(kIvory).Bind(bone).MirrorX(OtherSide);
}

void ModelCat(MeshBuilder& cat) {
  StripedTube(cat, 0.21f, 0.2f, {0, 0.06f, 0.082f, 0.086f, 0.086f, 0.092f, 0.096f, 0.082f, 0.03f}).Bind(kBody);
  StripedTube(cat, 0.23f, -0.15f, {0.026f, 0.024f, 0.024f, 0.026f, 0.028f, 0.03f, 0.03f, 0.026f, 0})
      .BindChain({{kTail, kTailJoints[0]}, {kTailMiddle, kTailJoints[1]}, {kTailTip, kTailJoints[2]}}, 0.05f);
  AddLeg(cat, kShoulder, 0.036f, kArmR);
  AddLeg(cat, kThigh, 0.056f, kLegR);

  // The head is modelled round its own origin and then moved to the skull as a whole. It still
  // turns about the neck, where its bone lies.
  MeshBuilder head;
  ModelHead(head);
  cat.Add(head).Move(kSkull).Bind(kHead);
}

// The left side takes the opposite `spread`, so a positive value opens or closes both sides alike.
Pose Limbs(const Pose& pose, float arms, float legs, float spread) {
  return pose.Turn("ArmR", arms, 0, spread)
      .Turn("ArmL", arms, 0, -spread)
      .Turn("LegR", legs, 0, spread)
      .Turn("LegL", legs, 0, -spread);
}

Pose Swish(const Pose& pose, float degrees) {
  // The tail's joints are nested, so their turns add up: 32 degrees bends the tip by 32 + 32 +
  // 44.8, about 109 in all.
  return pose.Turn("Tail", 22, degrees).Turn("TailMiddle", 0, degrees).Turn("TailTip", 0, 1.4f * degrees);
}

/// It sits turned away from the drop and looks up, so that the camera sees its face the right way up.
AnimationClip Sitting() {
  const Pose body = Pose().Turn("Root", 0, 155).Turn("Body", -26).Shift("Body", {0, -0.1f, 0});
  const Pose sit = Limbs(body, 26, -45, 6).Turn("Head", -38, 14, 0);
  const Pose mew = sit.Turn("Head", -52, 18, -12).Scale("Head", Vec3(1.06f));
  // The last key repeats the first, so the loop closes without a jump. The mews fall just after
  // the tail has reached either side.
  return {.keys = {{0, Swish(sit, -32)},
                   {0.2f, Swish(mew, -20)},
                   {1, Swish(sit, 32)},
                   {1.2f, Swish(mew, 20)},
                   {2, Swish(sit, -32)}},
          .loops = true};
}

Pose Spreadeagle(float flail) {
  // One number moves limbs, head and tail together: 18 puts the arms at -37, the legs at 63 and
  // the head's sideways turn at 9.
  return Swish(Limbs(Pose(), -55 + flail, 45 + flail, 62).Turn("Head", 40, flail / 2), flail);
}

AnimationClip Pouncing() {
  const Pose crouch = Limbs(Pose().Shift("Body", {0, -0.06f, 0}), 35, -35, 5);
  const Pose stretch = Limbs(Pose().Turn("Body", -18).Scale("Root", {0.92f, 0.92f, 1.2f}), -75, 75, 8);
  // The repeated key holds the crouch for a tenth of a second before the leap. The clip ends in
  // the very pose that "Flail" begins with, so the change between them doesn't show.
  return {.keys = {{0, crouch}, {0.1f, crouch}, {0.28f, stretch, Ease::Out}, {0.75f, Spreadeagle(18)}}};
}

AnimationGraph CatGraph() {
  AnimationGraph graph;
  graph.AddState("Idle", Sitting()).AddState("Jump", Pouncing());
  graph.AddState("Flail",
                 {.keys = {{0, Spreadeagle(18)}, {0.2f, Spreadeagle(-18)}, {0.4f, Spreadeagle(18)}}, .loops = true});
  graph.AddTransition(AnimationGraph::kAnyState, "Jump", When::Triggered("Jump"), 0.14f);
  graph.AddTransition(AnimationGraph::kAnyState, "Idle", When::Triggered("Idle"));
  // "Flail" loops and has no finishing transition of its own, so it goes on until a trigger
  // arrives.
  graph.AddTransition("Jump", "Flail", When::Finished());
  return graph;
}

}  // namespace

void BuildCat(SceneObject& model) {
  const Vec3 mirror{-1, 1, 1};
  AddAnimatedSkin(model, ActorMesh("Cat", ModelCat),
                  {{"Root", -1, {}},
                   {"Body", kRoot, kHips},
                   {"Head", kBody, kNeck},
                   {"Tail", kBody, kTailJoints[0]},
                   {"TailMiddle", kTail, kTailJoints[1]},
                   {"TailTip", kTailMiddle, kTailJoints[2]},
                   {"ArmR", kBody, kShoulder},
                   {"ArmL", kBody, kShoulder * mirror},
                   {"LegR", kBody, kThigh},
                   {"LegL", kBody, kThigh * mirror}},
                  CatGraph());
}
