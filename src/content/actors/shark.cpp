/*
 * Builds a shark whose mouth, waist and tail are driven by bones. The body, head and jaw are
 * separate tubes that overlap, so they can turn against one another without opening a gap. Beat
 * gives the swimming motion, Gape adds the bite and the pitch to it, and Leaping times these into
 * the jump. SharkGraph swims until "Jump" and goes back to swimming when the leap ends or "Idle"
 * is triggered.
 */
#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"

namespace {

// Must match the order of the bone list in BuildShark, as the mesh is bound by these numbers.
enum Bone { kRoot, kBody, kHead, kJaw, kWaist, kTail };

constexpr Color kBack = Color::Hex(0x93A7BA);
constexpr Color kFin = Color::Hex(0x748AA1);
constexpr Color kGums = Color::Hex(0xC22B45);

// Head and jaw share this pivot, so the mouth opens by turning the two apart about one point.
const Vec3 kHinge{0, -0.12f, 1.15f};
const Vec3 kWaistJoint{0, 0, -0.4f};
const Vec3 kTailJoint{0, 0, -1.5f};

Color Countershade(const Shape::Face& face) { return face.normal.y < -0.25f ? kIvory : kBack; }

/// An upright fin from an outline in z and y.
Shape& AddFin(MeshBuilder& shark, const std::vector<Vec2>& outline) {
  return shark.Extrude(outline, 0.11f).Rotate(0, -90, 0).Paint(kFin);
}

/// A pair of fins from an outline in x and z.
Shape& AddSideFins(MeshBuilder& shark, const std::vector<Vec2>& outline) {
  return shark.Extrude(outline, 0.07f).Rotate(90, 0, 0).Paint(kFin).MirrorX();
}

/// The inside of one jaw: gums, and a row of teeth that point up or down.
void AddBite(MeshBuilder& shark, float length, float pointing, Bone bone) {
  const Vec3 middle{0, -0.14f + 0.03f * pointing, 1.3f};
  shark.Sphere(1, 8).Scale(0.42f, 0.07f, length).Move(middle).Paint(kGums).Bind(bone);
  // Nine teeth, 18.75 degrees apart. The step has an exact binary value, so the sum lands on 75
  // and the last tooth isn't lost to rounding.
  for (float angle = -75; angle <= 75; angle += 18.75f) {
    // The direction is turned first and then stretched into an ellipse slightly inside the edge of
    // the gums. With a length of 0.88 the front tooth lies about 0.83 ahead of the middle.
    const Vec3 onRim = AngleAxis(angle, kUp) * kForward * Vec3(0.4f, 0, length * 0.94f);
    shark.Cone(0.065f, 0.22f, 4).Aim(kUp * pointing).Move(middle + onRim + kUp * (0.1f * pointing)).Bind(bone);
  }
}

void ModelHead(MeshBuilder& shark) {
  shark
      .Tube({{{0, 0.08f, 0.9f}, 0.62f, 0.8f},
             {{0, 0.15f, 1.5f}, 0.55f, 0.56f},
             {{0, 0.12f, 2.05f}, 0.38f, 0.58f},
             {{0, 0.12f, 2.4f}, 0.17f, 0.6f},
             {{0, 0.13f, 2.55f}, 0}},
            10)
      .PaintFaces(Countershade)
      .Bind(kHead);
  // Both eyes follow the same bone, so the mirror needs no map from right to left.
  shark.Sphere(0.1f, 6).Move(0.37f, 0.27f, 1.83f).Paint(kIvory).MirrorX().Bind(kHead);
  shark.Sphere(0.07f, 6).Move(0.4f, 0.31f, 1.86f).Paint(kCharcoal).MirrorX().Bind(kHead);
  AddBite(shark, 0.88f, -1, kHead);

  shark
      .Tube({{{0, -0.24f, 0.9f}, 0.52f, 0.55f},
             {{0, -0.28f, 1.55f}, 0.43f, 0.4f},
             {{0, -0.22f, 1.95f}, 0.26f, 0.4f},
             {{0, -0.18f, 2.1f}, 0}})
      .Paint(kIvory)
      .Bind(kJaw);
  AddBite(shark, 0.72f, 1, kJaw);
}

void ModelShark(MeshBuilder& shark) {
  // Reaches forward to 1.25 while the head begins at 0.9, so the neck stays covered when the head
  // tips up.
  shark
      .Tube({{{0, 0, 1.25f}, 0.54f, 0.85f},
             {{0, 0, 0.85f}, 0.66f, 0.92f},
             {{0, 0, 0.2f}, 0.66f, 0.95f},
             {{0, 0, -0.5f}, 0.53f},
             {{0, 0, -1.2f}, 0.33f},
             {{0, 0, -1.8f}, 0.16f},
             {{0, 0, -2.15f}, 0.1f}},
            10)
      .PaintFaces(Countershade)
      .BindChain({{kBody, {0, 0, 1.3f}}, {kWaist, kWaistJoint}, {kTail, kTailJoint}}, 0.5f);
  ModelHead(shark);
  for (const float z : {0.55f, 0.7f, 0.85f}) {
    shark.Rod({0.65f, 0.08f, z}, {0.5f, 0.4f, z + 0.04f}, 0.028f, 0.02f, 3).Paint(kCharcoal).MirrorX().Bind(kBody);
  }
  AddFin(shark, {{0.6f, 0.5f}, {0.15f, 1.15f}, {-0.45f, 1.5f}, {-0.3f, 0.9f}, {-0.45f, 0.45f}}).Bind(kBody);
  AddSideFins(shark, {{0.5f, 0.75f}, {1.25f, 0.25f}, {1.75f, -0.55f}, {1.05f, -0.15f}, {0.5f, -0.05f}}).Bind(kBody);
  // These lie between the waist and tail joints and so swing with the waist.
  AddSideFins(shark, {{0.3f, -0.85f}, {0.75f, -1.35f}, {0.25f, -1.2f}}).Bind(kWaist);
  // The tail fin leans over, so that its crescent shows from above.
  AddFin(shark, {{-1.85f, 0}, {-2.3f, 0.7f}, {-2.95f, 1.2f}, {-2.45f, 0.05f}, {-2.7f, -0.8f}, {-2.2f, -0.45f}})
      .Rotate(0, 0, 38)
      .Bind(kTail);
}

Pose Beat(float degrees) {
  // The sway grows toward the tail, which hangs from the waist and adds to its turn: 22 degrees
  // moves the head 5.5, the waist 13.2 and the tail 35.2 in all.
  return Pose().Turn("Head", 0, 0.25f * degrees).Turn("Waist", 0, 0.6f * degrees).Turn("Tail", 0, degrees);
}

Pose Gape(float beat, float open, float pitch) {
  // Fully open, the head tips up 24 degrees and the jaw drops 42, 66 between them. The roll isn't
  // gradual: any pitch above 0 brings the full -55.
  return Beat(beat)
      .Turn("Head", -24 * open)
      .Turn("Jaw", 42 * open)
      .Turn("Body", pitch)
      .Turn("Root", 0, 0, pitch > 0 ? -55 : 0);
}

/// `arch` is 1 to pitch it over as it flies, or 0.
AnimationClip Leaping(float arch) {
  // With `arch` at 1 the pitch climbs from 2 to 165 degrees over three seconds. With 0 it stays at
  // 0 throughout, which also leaves out the roll in Gape and keeps just the thrashing and biting.
  return {.keys = {{0, Gape(25, 0.3f, 2 * arch)},
                   {0.3f, Gape(-28, 1, 8 * arch)},
                   {0.7f, Gape(28, 1.15f, 22 * arch)},
                   {1.1f, Gape(-26, 1.2f, 44 * arch)},
                   {1.25f, Gape(-10, 0, 54 * arch), Ease::In},
                   {1.6f, Gape(26, 1, 72 * arch)},
                   {2, Gape(-24, 0.8f, 98 * arch)},
                   {2.4f, Gape(20, 0, 130 * arch)},
                   {3, Gape(-14, 0, 165 * arch)}}};
}

AnimationGraph SharkGraph(SharkLeap leap) {
  AnimationGraph graph;
  graph.AddState("Idle", {.keys = {{0, Beat(-22)}, {0.7f, Beat(22)}, {1.4f, Beat(-22)}}, .loops = true});
  graph.AddState("Jump", Leaping(leap == SharkLeap::ArchOver ? 1 : 0));
  graph.AddTransition(AnimationGraph::kAnyState, "Jump", When::Triggered("Jump"));
  graph.AddTransition(AnimationGraph::kAnyState, "Idle", When::Triggered("Idle"));
  // Unlike the cat, the shark returns to "Idle" by itself once the leap has played.
  graph.AddTransition("Jump", "Idle", When::Finished(), 0.6f);
  return graph;
}

}  // namespace

void BuildShark(SceneObject& root, SharkLeap leap) {
  // The mesh is modelled with its nose along +Z, and this quarter turn points it along -X of
  // `root`. The Animator sits on the child, so the clips leave the rotation of `root` alone.
  AddAnimatedSkin(root.AddChild("Model", {}, Euler(0, -90, 0)), ActorMesh("Shark", ModelShark),
                  {{"Root", -1, {}},
                   {"Body", kRoot, {}},
                   {"Head", kBody, kHinge},
                   {"Jaw", kBody, kHinge},
                   {"Waist", kBody, kWaistJoint},
                   {"Tail", kWaist, kTailJoint}},
                  SharkGraph(leap));
}
