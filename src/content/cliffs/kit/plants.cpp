/*
 * Builds low-poly plants about the origin with y up, their roots sunk a little below 0 where they
 * have a trunk or spikes. The functions in Plants pick colours and sizes, then either assemble
 * tubes, lumps and leaves in a MeshBuilder of their own or hand over to a helper shared by several
 * species. Variation comes from the caller's random stream alone, so the order of draws counts:
 * one more or one fewer changes that plant and whatever is drawn from the stream afterwards.
 */
#include "content/cliffs/kit/plants.h"

#include "content/world/paints.h"
#include "engine/render/modelling/mesh_builder.h"

namespace {

// An end of this kind has no cap, so it must taper to a radius of 0 or be hidden in the ground or
// another part.
constexpr auto kOpen = MeshBuilder::Ends::Open;

// The list must not be empty, and the pick relies on Range never returning its upper bound, here
// the list's size. A colour listed twice gets two chances.
Color OneOf(RandomStream& random, std::initializer_list<uint32_t> colors) {
  return Color::Hex(std::data(colors)[random.Range(0, static_cast<int>(colors.size()))]);
}

Vec3 InDisc(RandomStream& random, float radius) {
  const Vec2 offset = random.InsideUnitDisc() * radius;
  return {offset.x, 0, offset.y};
}

Shape& AddSpike(MeshBuilder& model, Vec3 root, Vec3 tip, float radius, int sides) {
  return model.Tube({{root, radius}, {tip, 0}}, sides, kRight, kOpen);
}

// Starts half a metre down, so that sloping ground bares no gap; `height` must reach into the
// crown, which hides the open top.
void AddTrunk(MeshBuilder& model, float height) {
  model.Tube({{kDown * 0.5f, 0.22f}, {kUp * height, 0.13f}}, 4, kRight, kOpen).Paint(kBark);
}

/// A lump of leaves, lighter on top.
void AddFoliage(MeshBuilder& model, RandomStream& random, Vec3 center, float radius, Color color) {
  // The turn comes before the squash, so that the lump is flattened vertically however it is
  // turned, and the move comes last, or a centre at 2.7 would sink to 2.16.
  model.Icosphere(radius, 0)
      .Rotate(random.Rotation())
      .Scale(1, 0.8f, 1)
      .Move(center)
      .Gradient(color * Color::Hex(0x8C9CB0), color.Shaded(1.1f));
}

/// Arching leaves, each folded along its rib.
void AddFronds(MeshBuilder& model, RandomStream& random, Vec3 heart, float length, int count) {
  for (int i = 0; i < count; ++i) {
    // Modelled at length 1 along z, with the rib higher than both edges to make the fold, then
    // scaled, tilted and carried to the heart.
    Shape& frond = model.Add();
    const uint32_t root = frond.AddPoint({});
    const uint32_t left = frond.AddPoint({-0.17f, 0.1f, 0.52f});
    const uint32_t rib = frond.AddPoint({0, 0.22f, 0.55f});
    const uint32_t right = frond.AddPoint({0.17f, 0.1f, 0.52f});
    const uint32_t tip = frond.AddPoint({0, -0.1f, 1});
    frond.AddQuad(rib, root, left, tip);
    frond.AddQuad(rib, tip, right, root);
    frond.Gradient(Color::Hex(0x1E8A44), OneOf(random, {0x6FD046, 0x8FDC4A, 0x52C04A}), kForward).TwoSided();
    // Even turns, each off by up to 12 degrees; the two alternating tilts below part the fronds
    // into two layers.
    const float yaw = 360 * Progress(i, count) + random.Range(-12.0f, 12.0f);
    frond.Scale(length * random.Range(0.85f, 1.1f)).Rotate(i % 2 == 0 ? -14 : 8, yaw, 0).Move(heart);
  }
}

Shape Conifer(Color skirt, Color tip) {
  MeshBuilder model;
  AddTrunk(model, 1);
  // Each tier starts below the tip of the last: the first spans 0.7 to 2.6, the second 1.7 to 3.5.
  // A turn of 25 degrees is about half of a seven-sided spike's 51, which sets corners over flats.
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    AddSpike(model, kUp * (0.7f + tier), kUp * (2.6f + 0.9f * tier), 1.45f - 0.36f * tier, 7)
        .Rotate(0, 25 * tier, 0)
        .Gradient(skirt.Shaded(1 + 0.14f * tier), tip);
  }
  return model.All();
}

Shape RoundTree(RandomStream& random, Color color) {
  MeshBuilder model;
  AddTrunk(model, 2);
  AddFoliage(model, random, kUp * 2.7f, 1.35f, color);
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    AddFoliage(model, random, Euler(0, yaw, 0) * Vec3(0, 2, 0.95f), random.Range(0.8f, 1.1f), color.Shaded(0.92f));
  }
  return model.All();
}

Shape Clump(RandomStream& random, Color color) {
  MeshBuilder model;
  AddFoliage(model, random, kUp * 0.25f, 0.55f, color);
  AddFoliage(model, random, {0.5f, 0.15f, 0.1f}, 0.4f, color.Shaded(1.08f));
  return model.All();
}

}  // namespace

namespace Plants {

Shape Palm(RandomStream& random) {
  MeshBuilder model;
  const Vec3 heart{random.Range(0.4f, 1.2f), 3.6f, 0};
  // The middle is at 0.7 of the lean but half the height, so the trunk bends and then straightens
  // towards its heart.
  model.Tube({{kDown * 0.4f, 0.2f}, {heart * Vec3(0.7f, 0.5f, 0), 0.14f}, {heart, 0.11f}}, 5, kForward, kOpen)
      .Gradient(kBark, Color::Hex(0xC99A5E));
  AddFronds(model, random, heart, 2, 8);
  return model.All();
}

Shape Pine(RandomStream& random) { return Conifer(Color::Hex(0x16603F), OneOf(random, {0x4FAE5A, 0x3F9E62})); }

Shape SnowyPine(RandomStream& random) { return Conifer(OneOf(random, {0x1B6258, 0x24705A}), Color{1.5f, 1.5f, 1.5f}); }

Shape Cypress(RandomStream& random) {
  MeshBuilder model;
  model.Lathe({{0.2f, -0.3f}, {0.62f, 0.9f}, {0.5f, 2.4f}, {0, 4.4f}}, 6)
      .Gradient(Color::Hex(0x1C5C3A), OneOf(random, {0x4C9E48, 0x5FAA48}));
  return model.All();
}

Shape Broadleaf(RandomStream& random) { return RoundTree(random, OneOf(random, {0x3FAE45, 0x62C043, 0x2A9A52})); }

Shape AutumnTree(RandomStream& random) { return RoundTree(random, OneOf(random, {0xF59A23, 0xE8562E, 0xF7C531})); }

Shape BlossomTree(RandomStream& random) { return RoundTree(random, OneOf(random, {0xF78FB8, 0xF06AA6, 0xFBB6CF})); }

Shape Cactus(RandomStream& random) {
  MeshBuilder model;
  model.Tube({{kDown * 0.3f, 0.3f}, {kUp * 2.3f, 0.33f}, {kUp * 2.65f, 0}}, 6, kRight, kOpen);
  for (const float side : {-1.0f, 1.0f}) {
    // Drawn anew for either side, so the arms differ in height; at most they end at 2.4, below the
    // body's tip at 2.65.
    const Vec3 elbow{0.8f * side, random.Range(0.8f, 1.4f), 0};
    model.Tube({{kUp * elbow.y, 0.18f}, {elbow, 0.22f}, {elbow + kUp * 0.75f, 0.21f}, {elbow + kUp, 0}}, 5, kForward,
               kOpen);
  }
  return model.All().Gradient(Color::Hex(0x27824E), Color::Hex(0x6CC45C));
}

Shape CharredTree(RandomStream& random) {
  MeshBuilder model;
  AddSpike(model, kDown * 0.4f, kUp * 3.4f, 0.26f, 4);
  for (const float height : {1.0f, 1.4f, 1.8f, 2.2f}) {
    // Steps of 0.4 in height turn each branch 100 degrees on from the last: 250, 350, 90, 190.
    AddSpike(model, kUp * height, Euler(0, 250 * height, 0) * Vec3(0, height + 0.9f, random.Range(0.9f, 1.5f)), 0.12f,
             3);
  }
  return model.All().Gradient(Color::Hex(0x1E1820), Color::Hex(0x4A3A3E));
}

Shape Bush(RandomStream& random) { return Clump(random, OneOf(random, {0x3C9E45, 0x58B544, 0x2E8F4E})); }

Shape Lavender(RandomStream& random) { return Clump(random, OneOf(random, {0x9C72E0, 0xB388EE, 0x8662D4})); }

Shape Fern(RandomStream& random) {
  MeshBuilder model;
  AddFronds(model, random, kUp * 0.15f, 0.8f, 7);
  return model.All();
}

Shape Coral(RandomStream& random) {
  MeshBuilder model;
  for (int i = 0; i < 7; ++i) {
    const Vec3 tip = Euler(0, 51 * static_cast<float>(i), 0) * Vec3(0, 0.45f, random.Range(0.45f, 0.85f));
    model.Tube({{Vec3(), 0.1f}, {tip * 0.8f, 0.17f}, {tip, 0}}, 3, kRight, kOpen);
  }
  return model.All().Paint(OneOf(random, {0xFF3C64, 0xFFB02E, 0xFF6A1E, 0xFF58B4}) * Color{1.5f, 0.9f, 0.9f});
}

Shape IceShards(RandomStream& random) {
  MeshBuilder model;
  for (int i = 0; i < 4; ++i) {
    const Vec3 lean = InDisc(random, 0.7f);
    // The root takes only 0.4 of the lean, so the shards splay outwards as they rise.
    AddSpike(model, lean * 0.4f + kDown * 0.2f, lean + kUp * random.Range(0.7f, 1.6f), 0.26f, 4);
  }
  return model.All().Gradient(Color::Hex(0x3FB4EE), Color::Hex(0xDDF8FF));
}

Shape Tuft(RandomStream& random, Color color) {
  MeshBuilder model;
  for (int i = 0; i < 5; ++i) {
    const Vec3 lean = Euler(0, 72 * static_cast<float>(i), 0) * Vec3(0, 0.16f, random.Range(0.08f, 0.17f));
    AddSpike(model, kDown * 0.02f, lean, 0.035f, 3);
  }
  return model.All().Gradient(color.Shaded(0.8f), color.Shaded(1.3f));
}

Shape Flower(RandomStream& random) {
  MeshBuilder model;
  const Color petal = OneOf(random, {0xFFFFFF, 0xFFFFFF, 0xFFD84A, 0xFF7FA8});
  for (int i = 0; i < 5; ++i) {
    model.Polygon({{}, {-0.032f, 0, 0.055f}, {0, 0, 0.085f}, {0.032f, 0, 0.055f}})
        .Rotate(0, 72 * static_cast<float>(i), 0)
        .Paint(petal);
  }
  // Raised a little, since a disc level with the petals would flicker against them.
  model.Disc(0.026f, 5).Move(kUp * 0.005f).Paint(Color::Hex(0xF29A1F));
  return model.All().Move(kUp * 0.12f);
}

}  // namespace Plants
