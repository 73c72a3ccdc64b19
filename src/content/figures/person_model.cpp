/*
 * Models a whole person as one skinned mesh and caches it by look and detail. Trunk, arms and legs
 * are lofted from level slices whose heights are measured from the ground, and painted and bound
 * while the figure stands with hanging arms. Only the right limbs are modelled; they are mirrored
 * to the left with their bones swapped. The arm is bound before it is swung out, because its
 * weights depend on the hanging heights. Slice heights, colour limits and the skeleton's rest
 * positions must therefore change together.
 */
#include "content/figures/person_model.h"

#include <fmt/format.h>

#include "content/figures/head_model.h"
#include "content/figures/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/render/modelling/mesh_builder.h"

namespace {

using namespace Skeleton;

/// Sides of the rings of a body part, as shown and in its shadow.
struct Sides {
  int shown;
  int shadow;

  int At(ModelDetail detail) const { return detail == ModelDetail::Shown ? shown : shadow; }
};

constexpr Sides kTrunkSides{16, 10};
constexpr Sides kLimbSides{10, 6};
constexpr Sides kShortsSides{12, 8};
constexpr Sides kPalmSides{8, 6};
constexpr Sides kFingerSides{5, 3};
constexpr Sides kFootSides{8, 6};

/// A level slice of an upright body part.
struct Slice {
  float y;
  float width;  ///< This and `depth` are radii.
  float depth;
  float z = 0;
};

// Makes one ring for each slice, in the order given, and lofts a skin through them. `origin`
// shifts them all, so callers pass only its horizontal part and keep the slice heights absolute.
// The shape is returned for the caller to go on painting and binding.
Shape& AddSlices(MeshBuilder& model, const std::vector<Slice>& slices, int sides, Vec3 origin = {}) {
  std::vector<std::vector<Vec3>> rings;
  rings.reserve(slices.size());
  for (const auto& [y, width, depth, z] : slices)
    rings.push_back(Ellipse(origin + Vec3(0, y, z), {width, depth}, sides));
  return model.Loft(rings).Smooth(80);
}

std::vector<Shape::Joint> Chain(std::initializer_list<Bone> bones) {
  std::vector<Shape::Joint> joints;
  for (const Bone bone : bones) joints.push_back({bone, RestPosition(bone)});
  return joints;
}

bool WearsSuit(const Look& look) { return look.swimwear == Look::Swimwear::Suit; }

// Colours go by the height of a face's middle, and the limits sit on slice heights so that a band
// ends cleanly at a ring. With shorts, the faces between the rings at 0.955 and 0.99 have their
// middle near 0.973 and become the waistband; with a suit, those between 1.06 and 1.14 become the
// belt. If a ring moves, its limit here must move too.
Color TrunkColor(const Look& look, const Shape::Face& face) {
  const float height = face.center.y;
  if (!WearsSuit(look)) return height > 0.99f ? look.skin : height > 0.955f ? look.trim : look.cloth;
  return height > 1.415f ? look.skin : height > 1.06f && height < 1.14f ? look.trim : look.cloth;
}

void AddTrunk(MeshBuilder& model, const Look& look, ModelDetail detail) {
  // The rings at 0.99 and 0.995 are only 5 mm apart but differ by 9 mm in width, which makes the
  // waistband stand out from the skin above it.
  const std::vector<Slice> broad{{0.77f, 0.06f, 0.05f},
                                 {0.81f, 0.150f, 0.100f, -0.008f},
                                 {0.88f, 0.172f, 0.122f, -0.012f},
                                 {0.955f, 0.158f, 0.112f, -0.004f},
                                 {0.99f, 0.152f, 0.108f},
                                 {0.995f, 0.143f, 0.100f},
                                 {1.06f, 0.142f, 0.100f, 0.004f},
                                 {1.14f, 0.164f, 0.110f, 0.006f},
                                 {1.22f, 0.190f, 0.128f, 0.010f},
                                 {1.29f, 0.196f, 0.126f, 0.006f},
                                 {1.35f, 0.186f, 0.106f, -0.004f},
                                 {1.395f, 0.148f, 0.082f, -0.010f},
                                 {1.43f, 0.076f, 0.060f, -0.008f},
                                 {1.46f, 0.054f, 0.054f},
                                 {1.53f, 0.054f, 0.054f, 0.004f}};
  // Has rings at 1.06, 1.14 and 1.415, where the suit's colours change.
  const std::vector<Slice> slender{{0.77f, 0.04f, 0.05f},
                                   {0.81f, 0.130f, 0.095f, -0.008f},
                                   {0.88f, 0.178f, 0.120f, -0.014f},
                                   {0.96f, 0.158f, 0.104f, -0.006f},
                                   {1.06f, 0.122f, 0.086f, 0.004f},
                                   {1.14f, 0.138f, 0.098f, 0.008f},
                                   {1.22f, 0.168f, 0.130f, 0.028f},
                                   {1.29f, 0.168f, 0.120f, 0.016f},
                                   {1.35f, 0.158f, 0.092f, -0.004f},
                                   {1.39f, 0.130f, 0.070f, -0.008f},
                                   {1.415f, 0.062f, 0.052f, -0.006f},
                                   {1.46f, 0.046f, 0.046f},
                                   {1.53f, 0.046f, 0.046f, 0.004f}};
  AddSlices(model, WearsSuit(look) ? slender : broad, kTrunkSides.At(detail))
      .PaintFaces([&look](const Shape::Face& face) { return TrunkColor(look, face); })
      .BindChain(Chain({kHips, kSpine, kChest, kNeck, kHead}), 0.04f);
}

/// It reaches on past the shoulder into the chest, which holds that end, so that the two look like one skin.
void AddArm(MeshBuilder& arm, const Look& look, ModelDetail detail) {
  std::vector<Slice> slices{{0.815f, 0.025f, 0.027f}, {0.85f, 0.032f, 0.035f},  {0.93f, 0.043f, 0.045f},
                            {1.005f, 0.053f, 0.053f}, {1.06f, 0.048f, 0.048f},  {1.11f, 0.052f, 0.055f},
                            {1.18f, 0.058f, 0.064f},  {1.24f, 0.062f, 0.066f},  {1.285f, 0.072f, 0.076f},
                            {1.325f, 0.075f, 0.082f}, {1.365f, 0.072f, 0.084f}, {1.42f, 0.064f, 0.066f},
                            {1.47f, 0.035f, 0.035f}};
  // Arms that go with a suit are thinner by 18 percent, while their heights and so their joints
  // stay the same.
  for (Slice& slice : slices) {
    slice.width *= WearsSuit(look) ? 0.82f : 1;
    slice.depth *= WearsSuit(look) ? 0.82f : 1;
  }
  const float shoulder = RestPosition(kRightArm).y, elbow = RestPosition(kRightForearm).y;
  // The halfway height between shoulder and elbow, 1.1925, decides which joint a point blends
  // across. Near the shoulder the chest's share grows from 1.275 up to 1.395; near the elbow the
  // forearm's share grows downward from 1.11 to 1.01, which is why those bounds are given high to
  // low. At 1.06, the elbow itself, both bones hold half.
  AddSlices(arm, slices, kLimbSides.At(detail), Horizontal(RestPosition(kRightArm)))
      .Paint(look.skin)
      .Bind([=](Vec3 point) {
        return point.y > (shoulder + elbow) / 2
                   ? BoneWeights{kRightArm, kChest, InverseLerp(shoulder - 0.05f, shoulder + 0.07f, point.y)}
                   : BoneWeights{kRightArm, kRightForearm, InverseLerp(elbow + 0.05f, elbow - 0.05f, point.y)};
      });
}

/// It hangs with the palm toward the thigh and the thumb forward.
void AddHand(MeshBuilder& arm, const Look& look, ModelDetail detail) {
  // Built about the wrist as its origin, then moved to the hand's rest position in one go, so the
  // numbers below are offsets from the wrist.
  MeshBuilder hand;
  hand.Sphere(1, kPalmSides.At(detail)).Scale(0.027f, 0.062f, 0.049f).Move(0, -0.045f, 0);
  const float lengths[] = {0.068f, 0.086f, 0.092f, 0.084f};
  // `fan` runs from -1.5 to 1.5, which sets the knuckles 21 mm apart from back to front and
  // spreads the fingertips. Finger 0 is the little one and finger 3 lies next to the thumb. The
  // last radius of 0 closes the tip.
  for (int finger = 0; finger < 4; ++finger) {
    const float fan = static_cast<float>(finger) - 1.5f;
    const Vec3 knuckle{0.003f, -0.072f, fan * 0.021f};
    const Vec3 reach = Vec3(-0.3f, -1, fan * 0.13f) * lengths[finger];
    hand.Tube({{knuckle, 0.015f},
               {knuckle + reach * 0.55f + kRight * 0.008f, 0.0145f},
               {knuckle + reach * 0.9f, 0.012f},
               {knuckle + reach, 0}},
              kFingerSides.At(detail));
  }
  hand.Tube({{{-0.004f, -0.02f, 0.02f}, 0.021f},
             {{-0.016f, -0.055f, 0.06f}, 0.017f},
             {{-0.024f, -0.085f, 0.074f}, 0.014f},
             {{-0.026f, -0.096f, 0.078f}, 0}},
            kFingerSides.At(detail));
  arm.Add(hand).Move(RestPosition(kRightHand)).Paint(look.skin).Smooth(100).Bind(kRightHand);
}

// With a suit the leg runs on up into the trunk and narrows there. With shorts it stops at 0.66,
// out of sight, because the shorts begin lower down at 0.585 and are wider.
void AddLeg(MeshBuilder& side, const Look& look, ModelDetail detail) {
  const Vec3 origin = Horizontal(RestPosition(kRightFoot));
  std::vector<Slice> slices{{0.05f, 0.034f, 0.038f},          {0.12f, 0.036f, 0.040f},
                            {0.22f, 0.046f, 0.050f, -0.006f}, {0.34f, 0.063f, 0.070f, -0.016f},
                            {0.42f, 0.056f, 0.060f, -0.004f}, {0.47f, 0.057f, 0.060f, 0.006f},
                            {0.52f, 0.062f, 0.066f, 0.004f},  {0.66f, 0.077f, 0.083f, 0.004f}};
  if (WearsSuit(look))
    slices.insert(slices.end(), {{0.8f, 0.086f, 0.094f}, {0.88f, 0.074f, 0.085f}, {0.92f, 0.04f, 0.05f}});
  AddSlices(side, slices, kLimbSides.At(detail), origin)
      .Paint(look.skin)
      .BindChain(Chain({kRightThigh, kRightShin}), 0.06f);
  if (WearsSuit(look)) return;

  const std::vector<Slice> shorts{{0.585f, 0.090f, 0.097f, 0.004f}, {0.615f, 0.092f, 0.100f, 0.004f},
                                  {0.74f, 0.097f, 0.110f},          {0.85f, 0.091f, 0.110f, -0.008f},
                                  {0.91f, 0.068f, 0.088f, -0.008f}, {0.94f, 0.040f, 0.050f, -0.008f}};
  // The lowest pair of rings, 0.585 and 0.615, has its middle at 0.6 and takes the trim as a hem.
  // The shorts follow the thigh alone, as they end well above the knee at 0.47, so a bending shin
  // does not pull at them.
  AddSlices(side, shorts, kShortsSides.At(detail), origin)
      .Smooth(60)
      .PaintFaces([&look](const Shape::Face& face) { return face.center.y < 0.615f ? look.trim : look.cloth; })
      .Bind(kRightThigh);
}

void AddFoot(MeshBuilder& side, const Look& look, ModelDetail detail) {
  MeshBuilder foot;
  foot.Tube({{{0, 0.04f, -0.066f}, 0},
             {{0, 0.04f, -0.052f}, 0.033f},
             {{0, 0.05f, -0.005f}, 0.043f, 1.2f},
             {{0, 0.038f, 0.06f}, 0.048f, 0.8f},
             {{0.002f, 0.025f, 0.125f}, 0.056f, 0.45f},
             {{0, 0.02f, 0.155f}, 0.046f, 0.35f}},
            kFootSides.At(detail));
  // The shadow gets no toes. The first toe is the big one, on the inner side, and each next one
  // sits 26 mm further out and 8 mm further back. Raising a toe by its own radius makes it rest on
  // the ground.
  for (int toe = 0; toe < 4 && detail == ModelDetail::Shown; ++toe) {
    const float outward = static_cast<float>(toe);
    const float radius = toe == 0 ? 0.02f : 0.014f;
    foot.Icosphere(radius, 0).Scale(1, 1, 1.5f).Move(-0.032f + outward * 0.026f, radius, 0.168f - outward * 0.008f);
  }
  side.Add(foot).Move(Horizontal(RestPosition(kRightFoot))).Paint(look.skin).Smooth(100).Bind(kRightFoot);
}

// Joins the parts in an order that matters: the side must be complete before it is mirrored, while
// trunk and head lie in the middle and are kept out of the mirroring.
SharedMesh Model(const Look& look, ModelDetail detail) {
  MeshBuilder arm;
  AddArm(arm, look, detail);
  AddHand(arm, look, detail);

  MeshBuilder side;
  // Turns the arm about the shoulder by moving that joint to the origin and back again. The angle
  // must be the one the arms are held at when the skin is bound, or they would sit wrongly on
  // their bones.
  side.Add(arm).Move(-RestPosition(kRightArm)).Rotate(0, 0, kModelledArmSpread).Move(RestPosition(kRightArm));
  AddLeg(side, look, detail);
  AddFoot(side, look, detail);

  MeshBuilder person;
  AddTrunk(person, look, detail);
  person.Add(side).MirrorX(Opposite);
  // The head is modelled about the middle of the skull, so it is raised 0.115 above its joint, to
  // a height of 1.605.
  person.Add(HeadModel(look, detail)).Move(RestPosition(kHead) + Vec3(0, 0.115f, 0.012f)).Bind(kHead);
  SharedMesh model = person.Build();
  if (detail == ModelDetail::Shadow) {  // Only its shape is drawn.
    model->normals = {};
    model->colors = {};
    model->uvs = {};
  }
  return model;
}

}  // namespace

// The key is the look's name and the detail, such as "People/Reef" and "People/Reef/Shadow".
// Nothing else about the look is in it, so a look with changed colours but the same name would
// share the same entry.
SharedMesh PersonModel(const Look& look, ModelDetail detail) {
  const std::string key = fmt::format("People/{}{}", look.name, detail == ModelDetail::Shown ? "" : "/Shadow");
  return Assets::Shared<const Mesh>(key, [&look, detail] { return Model(look, detail); });
}
