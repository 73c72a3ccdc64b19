/*
 * Models what lies on a beach or swims off it, from towels and animals to ships and ice floes. The
 * functions build with a local MeshBuilder and keep nothing between calls. Segments paints the
 * parasol and the swim ring, and AddHull gives both vessels their hull. Models are also made of
 * one another: Ship carries two loads of Cargo, and a lily pad in bloom wears a Starfish as its
 * flower.
 */
#include "content/actors/actor_kit.h"
#include "content/cliffs/kit/props.h"
#include "engine/render/modelling/noise.h"

namespace Props {
namespace {

// Captures by value, because the painter is used after this call has returned. An even count keeps
// the colours alternating where the last slice meets the first.
auto Segments(Color color, int count) {
  return [=](const Shape::Face& face) { return SliceOf(face.center, count) % 2 == 0 ? color : kChalk; };
}

/// With a pointed bow, and a deck of another colour inside its gunwale.
void AddHull(MeshBuilder& model, Vec3 size, Color color, Color deck) {
  const auto outline = [size](float height, float share) {
    // Corners of a hull of unit size, with the bow at +Z. They run so that the deck polygon looks
    // up.
    std::vector<Vec3> ring{{0, 0, 0.5f},       {0.36f, 0, 0.28f}, {0.5f, 0, 0},      {0.42f, 0, -0.5f},
                           {-0.42f, 0, -0.5f}, {-0.5f, 0, 0},     {-0.36f, 0, 0.28f}};
    // A smaller share narrows the ring fully but shortens it less: 0.6 leaves 60% of the width and
    // 0.6 + 0.4 * 0.6 = 84% of the length, which rakes bow and stern.
    for (Vec3& point : ring) point = WithY(point * size * Vec3(share, 1, Lerp(share, 1.0f, 0.6f)), height);
    return ring;
  };
  // The origin is the waterline: 0.6 of the height lies below it, the whole height above.
  model.Loft({outline(-0.6f * size.y, 0.6f), outline(size.y, 1)}).Paint(color);
  model.Polygon(outline(size.y + 0.03f, 0.8f)).Paint(deck);
}

}  // namespace

Shape Parasol(Color color) {
  MeshBuilder model;
  model.Rod({0, -0.3f, 0}, {0, 2.1f, 0}, 0.03f, 0.03f, 4).Paint(kChalk);
  // The canopy is an open sheet, so it needs both sides to be seen from below.
  model.Lathe({{1.1f, 1.55f}, {0.65f, 1.85f}, {0, 2}}, 10).PaintFaces(Segments(color, 10)).TwoSided();
  return model.All().Rotate(8, 0, 0);
}

Shape Towel(Color color) {
  MeshBuilder model;
  for (int stripe = -3; stripe <= 3; ++stripe) {
    model.Box({0.75f, 0.1f, 0.22f})
        .Move(0, 0.01f, 0.22f * static_cast<float>(stripe))
        .Paint(stripe % 2 ? color : kChalk);
  }
  return model.All();
}

Shape SwimRing(Color color) {
  MeshBuilder model;
  return model.Torus(0.4f, 0.15f, 16, 6).Move(kUp * 0.12f).PaintFaces(Segments(color, 8)).Smooth();
}

Shape Starfish(Color color) {
  MeshBuilder model;
  std::vector<Vec3> outline = Ellipse({}, {0.3f, 0.3f}, 10);
  // Pulling in every other one of ten corners leaves five arms.
  for (size_t i = 0; i < outline.size(); i += 2) outline[i] *= 0.38f;
  // The upper ring is a single point, so the loft closes into a low peak.
  return model.Loft({outline, {kUp * 0.1f}}).Move(kUp * 0.03f).Gradient(color, Lerp(color, kChalk, 0.4f));
}

Shape Crab() {
  MeshBuilder model;
  model.Sphere(0.17f, 8).Scale(1.25f, 0.55f, 1).Move(kUp * 0.1f).Paint(kRed);
  for (const float z : {-0.14f, -0.04f, 0.06f}) {
    // Legs fan out from the body: the hindmost goes from z = -0.07 to -0.21.
    model.Rod({0.1f, 0.1f, z / 2}, {0.38f, 0.02f, 1.5f * z}, 0.03f, 0.012f, 3).Paint(kRed).MirrorX();
  }
  model.Capsule({0.2f, 0.1f, 0.15f}, {0.14f, 0.12f, 0.29f}, 0.03f, 0.065f, 5).Paint(kRed).MirrorX();
  model.Icosphere(0.03f, 0).Move(0.06f, 0.2f, 0.12f).Paint(kChalk).MirrorX();
  return model.All();
}

Shape Sheep() {
  MeshBuilder model;
  model.Icosphere(0.42f, 1).Jitter(0.03f).Scale(1, 0.9f, 1.35f).Move(kUp * 0.55f).Paint(kChalk);
  model.Icosphere(0.18f, 0).Scale(0.9f, 1, 1.3f).Move(0, 0.66f, 0.66f).Paint(kIron);
  // Wider than the head, so this one box sticks out on both sides as the ears.
  model.Box({0.56f, 0.04f, 0.08f}).Move(0, 0.74f, 0.6f).Paint(kIron);
  for (const float z : {-0.3f, 0.3f}) model.Cylinder(0.06f, 0.6f, 3).Move(0.2f, 0.1f, z).Paint(kIron).MirrorX();
  return model.All();
}

Shape Penguin() {
  MeshBuilder model;
  model.Lathe({{0.14f, -0.05f}, {0.24f, 0.2f}, {0.19f, 0.48f}, {0.13f, 0.58f}, {0.14f, 0.7f}, {0, 0.8f}}, 8)
      .PaintFaces(
          [](const Shape::Face& face) { return face.center.z > 0.07f && face.center.y < 0.6f ? kChalk : kCharcoal; })
      .Smooth();
  model.Rod({0, 0.68f, 0.1f}, {0, 0.66f, 0.3f}, 0.05f, 0, 4).Paint(kYellow);
  model.Rod({0.15f, 0.5f, 0}, {0.42f, 0.25f, 0}, 0.07f, 0.02f, 4).Paint(kCharcoal).MirrorX();
  model.Box({0.1f, 0.05f, 0.2f}).Move(0.1f, 0.02f, 0.22f).Paint(kYellow).MirrorX();
  return model.All();
}

Shape Tent(Color color) {
  MeshBuilder model;
  model.Extrude({{-1.2f, -0.2f}, {0, 1.4f}, {1.2f, -0.2f}}, 2.4f).Paint(color);
  // It runs 2 cm past the tent at both ends, so it shows as a dark opening front and back.
  model.Extrude({{-0.45f, 0}, {0, 1.1f}, {0.45f, 0}}, 2.44f).Paint(kIron);
  model.Rod({0, 1.4f, -1.35f}, {0, 1.4f, 1.35f}, 0.05f, 0.05f, 4).Paint(kChalk);
  return model.All();
}

Shape Sailboat(Color color) {
  MeshBuilder model;
  AddHull(model, {1.9f, 0.5f, 5}, kChalk, kTimber);
  model.BevelledBox({0.9f, 0.5f, 1.2f}, 0.1f).Move(0, 0.6f, -0.3f).Paint(kChalk);
  model.Rod({0, 0.4f, 0.6f}, {0, 5, 0.6f}, 0.06f, 0.04f, 4).Paint(kChalk);
  // Sails are flat polygons and would vanish from one side without TwoSided.
  model.Polygon({{0, 1.1f, 0.6f}, {0, 4.9f, 0.6f}, {0.9f, 2.6f, -0.5f}, {1.5f, 1.1f, -1.8f}}).Paint(color).TwoSided();
  model.Polygon({{0, 0.6f, 2.4f}, {0, 4.3f, 0.65f}, {1.1f, 0.9f, 0.7f}}).Paint(kChalk).TwoSided();
  // The boat heels as a whole, so the lean has to come after all its parts.
  return model.All().Rotate(0, 0, -7);
}

Shape Ship(Color color) {
  MeshBuilder model;
  AddHull(model, {5, 1.6f, 16}, color, Color::Hex(0xD9C7A6));
  model.BevelledBox({3.4f, 1.8f, 4}, 0.2f).Move(0, 2.5f, -4.8f).Paint(kChalk);
  model.Box({2.9f, 0.6f, 1.7f}).Move(0, 3.7f, -3.9f).Paint(kIron);
  model.Box({3.3f, 0.2f, 2}).Move(0, 4.1f, -3.9f).Paint(kChalk);
  model.Cylinder(0.6f, 1.8f, 8).Move(0, 4.1f, -5.9f).Paint(kYellow);
  model.Disc(0.45f, 8).Move(0, 5.03f, -5.9f).Paint(kCharcoal);
  // The deck lies at 1.63 m, so the load sinks 3 cm into it and shows no gap.
  model.Add(Cargo()).Move(0, 1.6f, -0.6f);
  // Scaled before it is moved, or its place on the deck would shrink too. The half turn reverses
  // the order of the colours.
  model.Add(Cargo()).Rotate(0, 180, 0).Scale(0.8f).Move(0, 1.6f, 2.9f);
  return model.All();
}

Shape Floe(float radius, uint32_t seed) {
  const std::vector<Vec3> outline = Ellipse({}, {radius, 0.8f * radius}, 6 + static_cast<int>(radius));
  // The ragged rim grows with the floe up to 1 m, which it reaches at a radius of about 3.3 m.
  const float rim = std::min(0.3f * radius, 1.0f);
  const auto ring = [&](float height, float outward) {
    std::vector<Vec3> points;
    for (const Vec3& corner : outline) {
      // The scatter depends on corner and seed but not on height, so all five rings bulge at the
      // same corners and the sides stay whole.
      const float reach = Length(corner) + rim * (outward + 0.8f * Scatter(corner, seed));
      // Negating the corner draws a value apart from the one for its reach. Large floes have more
      // corners, closer in angle, so theirs turn less.
      points.push_back(Euler(0, 40 * Scatter(-corner, seed) / (2 + radius), 0) * Normalized(corner) * reach +
                       kUp * height);
    }
    return points;
  };
  MeshBuilder model;
  // Widest under water and drawn in toward the top, which gives the floe a submerged skirt.
  Shape& floe =
      model.Loft({ring(-1.4f, 1.1f), ring(-0.5f, 0.8f), ring(-0.3f, 0), ring(0.4f, -0.05f), ring(0.6f, -0.45f)});
  if (radius > 6) floe.Subdivide();
  floe.PaintFaces([](const Shape::Face& face) {
    // Faces are told apart by the height of their middle: the flat top at 0.6 m, the bevel around
    // 0.5 m, and the flanks below.
    return Color::Hex(face.center.y > 0.59f ? 0xD6E2F0 : face.center.y > 0.4f ? 0xB8E0F8 : 0x8FDCFA);
  });
  return floe.Speckle(0.025f, seed);
}

Shape LilyPad(float radius, bool isInBloom) {
  MeshBuilder model;
  // The negative radius runs the outline the other way round, so that the pad looks up.
  std::vector<Vec3> outline = Ellipse(kUp * 0.08f, {radius, -radius}, 12);
  // Drawing the first corner in almost to the middle cuts the notch.
  outline[0].x = 0.1f * radius;
  model.Polygon(outline).Gradient(Color::Hex(0x4FAE3F), Color::Hex(0x9AD64E), kRight);
  // The flower's arms are 0.3 m long, so this scale makes them 0.6 of the pad's radius.
  if (isInBloom) model.Add(Starfish(kPink)).Scale(2 * radius).Move(-0.2f * radius, 0.1f, 0);
  return model.All();
}

}  // namespace Props
