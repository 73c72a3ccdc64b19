/*
 * Assembles buildings and decks from simple solids. Every public function fills its own
 * MeshBuilder, moves and paints the parts, and returns them all through All(), so calls share no
 * state. House hands its size on to AddWindows and AddRoof, whose measures must agree with its
 * walls. Variation in wood and stone comes from Scatter and Noise at fixed places, not from a
 * random stream. Boxes, cylinders and cones are centred on the point they are moved to, so the
 * heights given there are middles, not feet.
 */
#include "content/cliffs/kit/props.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/modelling/noise.h"

namespace Props {
namespace {

constexpr Color kMasonry = Color::Hex(0xF7D98E);
constexpr Color kMoss = Color::Hex(0x7DB54A);
// Depth of pillars, pier posts and the quay's body below their origin: the ground under them may
// lie up to this much lower.
constexpr float kPileLength = 12;

// Gives a factor near 1. Planks pass a second seed for their width, or the wide ones would all
// share one shade.
float Weathering(float place, uint32_t seed = 0) { return 1 + 0.09f * Scatter(Vec3(place), seed); }

void AddWindows(MeshBuilder& model, Vec3 size) {
  // Rows stop 0.4 m short of the eaves: walls 3 m high get windows at 1.1 and 2.5 m.
  for (float y = 1.1f; y < size.y - 0.4f; y += 1.4f) {
    for (const float side : {-0.24f, 0.24f}) {
      // One box runs right through the house and shows 4 cm at either end, which makes two
      // windows.
      model.Box({0.45f, 0.65f, size.z + 0.08f}).Move(side * size.x, y, 0).Paint(Color::Hex(0x2C5C94));
      model.Box({size.x + 0.08f, 0.65f, 0.45f}).Move(0, y, side * size.z).Paint(Color::Hex(0x2C5C94));
    }
  }
}

/// Courses of tiles, each lapping the one below.
void AddRoof(MeshBuilder& model, Vec3 size, Color color) {
  constexpr float kPitch = 28;
  // Measured along the slope, from the ridge to eaves that overhang the wall by 0.3 m on the
  // level.
  const float slope = (size.x / 2 + 0.3f) / std::cos(kPitch * kDegToRad);
  const Vec3 ridge = kUp * (size.y + size.x / 2 * std::tan(kPitch * kDegToRad) + 0.08f);
  for (const float course : {0.5f, 1.5f, 2.5f}) {
    // Turned about its own middle before it moves out, a course lifts its lower edge over the next
    // one. The second turn comes after the move, so it swings the course about the ridge.
    Shape& tiles = model.Box({slope / 3, 0.12f, size.z + 0.5f}).Rotate(0, 0, 6).Move(kRight * (course * slope / 3));
    tiles.Rotate(0, 0, -kPitch).Move(ridge).Paint(color.Shaded(course == 1.5f ? 0.92f : 1)).MirrorX();
  }
  model.Box({0.22f, 0.16f, size.z + 0.56f}).Move(ridge).Paint(Lerp(color, kChalk, 0.35f));
  model.Box({0.4f, 1, 0.4f}).Move(ridge + Vec3(0.25f * size.x, 0, -0.25f * size.z)).Paint(kChalk);
}

}  // namespace

Shape StrawHut() {
  MeshBuilder model;
  model.Cylinder(1.3f, 2.4f, 8).Move(kUp * 0.6f).Paint(kTimber);
  model.Box({0.7f, 1.4f, 0.3f}).Move(0, 0.6f, 1.15f).Paint(kIron);
  // The cones span 1.55 to 2.65 m, 1.99 to 2.94 m and 2.42 to 3.22 m, so each tier starts inside
  // the one below.
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    model.Cone(1.95f - 0.6f * tier, 1.1f - 0.15f * tier, 12)
        .Move(kUp * (2.1f + 0.36f * tier))
        .Gradient(Color::Hex(0xF2CB6B), Color::Hex(0xB07A34))
        .Speckle(0.06f);
  }
  return model.All();
}

Shape House(Vec3 size, Color wall, Color roof) {
  MeshBuilder model;
  const float half = size.x / 2;
  // The walls go 3 m down as a foundation. The gable's 0.53 is the tangent of AddRoof's 28
  // degrees: change one and the other must follow, or wall and tiles part.
  model.Extrude({{-half, -3}, {-half, size.y}, {0, size.y + 0.53f * half}, {half, size.y}, {half, -3}}, size.z)
      .Paint(wall);
  AddWindows(model, size);
  AddRoof(model, size, roof);
  return model.All();
}

Shape Lighthouse() {
  MeshBuilder model;
  model.Cylinder(1.8f, 2, 10).Move(kDown * 0.6f).Paint(kMasonry);
  for (int band = 0; band < 5; ++band) {
    const float foot = 1.4f * static_cast<float>(band);
    // A band narrows by 0.08 m and the next starts 0.084 m narrower than the last did, so the
    // joints look flush.
    model.Rod(kUp * foot, kUp * (foot + 1.4f), 1.35f - 0.06f * foot, 1.27f - 0.06f * foot, 12)
        .Paint(band % 2 == 0 ? kChalk : kRed)
        .Smooth(40);
  }
  model.Cylinder(1.35f, 0.2f, 12).Move(kUp * 7.1f).Paint(kChalk);
  model.Torus(1.3f, 0.05f, 12, 3).Move(kUp * 7.7f).Paint(kIron);
  model.Cylinder(0.68f, 1.1f, 8).Move(kUp * 7.7f).Paint(Color::Hex(0xFFE680));
  model.Cone(0.9f, 0.8f, 8).Move(kUp * 8.65f).Paint(kRed);
  return model.All();
}

Shape Crane() {
  MeshBuilder model;
  const Vec3 tip{0, 6.5f, 5.5f};
  model.Cylinder(0.8f, 2, 8).Move(kUp * 0.6f).Paint(kIron);
  model.BevelledBox({1.6f, 1.4f, 2.4f}, 0.15f).Move(0, 2.3f, -0.4f).Paint(kYellow);
  model.Rod({0.55f, 2, 0.6f}, tip, 0.1f, 0.08f, 4).Paint(kYellow).MirrorX();
  for (const float along : {0.15f, 0.3f, 0.45f, 0.6f, 0.75f}) {
    // The rails start 0.55 m either side and meet at the tip, so a bar 0.3 of the way along is 1.1
    // * 0.7 = 0.77 m wide.
    model.Box({1.1f * (1 - along), 0.1f, 0.12f}).Move(Lerp(Vec3(0, 2, 0.6f), tip, along)).Paint(kYellow);
  }
  model.Rod({0, 3, -1.3f}, tip, 0.03f, 0.03f, 3).Paint(kIron);
  // The rope ends at 3 m, just inside the top of the crate, which reaches 3.05 m.
  model.Rod(tip, WithY(tip, 3), 0.03f, 0.03f, 3).Paint(kIron);
  model.Box(Vec3(0.9f)).Rotate(0, 25, 0).Move(WithY(tip, 2.6f)).Paint(kTimber);
  return model.All();
}

Shape Cargo() {
  MeshBuilder model;
  for (const auto& [x, color] : {std::pair{-1.05f, kBlue}, {0.0f, kYellow}, {1.05f, kRed}}) {
    const float height = x == 0 ? 1.5f : 1;
    model.Box({0.98f, height, 2.4f}).Move(x, height / 2, 0.2f * x).Paint(color);
    for (const float z : {-0.8f, 0.0f, 0.8f}) {
      model.Plane({0.8f, 0.16f}).Move(x, height + 0.02f, 0.2f * x + z).Paint(color.Shaded(0.8f));
    }
  }
  return model.All();
}

Shape Igloo() {
  MeshBuilder model;
  model.Sphere(1.8f, 10).Paint(Color::Hex(0xCFE6F7)).Speckle(0.08f);
  model.Rod({0, 0.1f, 1}, {0, 0.1f, 2.6f}, 0.85f, 0.85f, 8).Paint(Color::Hex(0xCFE6F7));
  // Narrower than the tunnel but 3 cm longer, so its dark end shows as the doorway.
  model.Rod({0, 0.1f, 1}, {0, 0.1f, 2.63f}, 0.6f, 0.6f, 8).Paint(kIron);
  return model.All();
}

Shape Pillar(float height) {
  MeshBuilder model;
  model.Rod(kDown * kPileLength, kUp * height, 0.8f, 0.65f, 8).Paint(kMasonry).Speckle(0.07f);
  // Centred on `height`, so the top of the capital lies 0.25 m above it, and the moss 3 cm higher
  // still.
  model.BevelledBox({1.8f, 0.5f, 1.8f}, 0.12f).Move(kUp * height).Paint(kMasonry);
  model.Disc(0.6f, 6).Jitter({0.15f, 0, 0.15f}).Move(0.15f, height + 0.28f, 0.1f).Paint(kMoss);
  return model.All();
}

Shape Pyramid() {
  constexpr int kTiers = 5;
  constexpr float kRise = 1.8f;
  MeshBuilder model;
  for (int tier = 0; tier < kTiers; ++tier) {
    const auto level = static_cast<float>(tier);
    const float width = 18 - 2.9f * level;
    // Each tier is 2 m taller than its rise and sinks that much into what lies below. The lowest
    // spans -2 to 1.8 m, so it doubles as the foundation.
    model.Box({width, kRise + 2, width})
        .Move(kUp * (kRise * (level + 0.5f) - 1))
        .Subdivide(2)
        .PaintFaces([](const Shape::Face& face) {
          // Sides stay plain; moss gathers only on faces that look up.
          if (face.normal.y < 0.5f) return Color::Hex(0xE0AC5C);
          return Lerp(kMasonry, kMoss, 1.6f * Noise(face.center / 3.0f));
        });
  }
  // Three steps climb one tier: they rise 1.8 m and go back 1.47 m, against 1.45 m for the tier's
  // edge. The last one ends at 9.05 m, just over the top tier's 9 m.
  for (float step = 0; step < 3 * kTiers; ++step) {
    model.Box({3.4f, 2, 0.5f})
        .Move(0, kRise * (step + 1) / 3 - 0.95f, 10.2f - 0.49f * step)
        .Paint(kChalk.Shaded(0.9f * Weathering(step)));
  }
  model.Box({4, 2.4f, 4}).Move(kUp * (kTiers * kRise + 1.2f)).Paint(Color::Hex(0xD9603E));
  model.Box({1.5f, 1.8f, 4.1f}).Move(kUp * (kTiers * kRise + 0.9f)).Paint(kIron);
  // A cone of four sides is a pyramid; the turn by 45 degrees lines its sides up with the walls.
  model.Cone(3.4f, 1.6f, 4).Rotate(0, 45, 0).Move(kUp * (kTiers * kRise + 3.2f)).Paint(kYellow);
  return model.All();
}

Shape Quay(float length, float width) {
  MeshBuilder model;
  // Its top stays 3 cm under the paving, or the two would flicker through each other.
  model.Box({width, kPileLength, length}).Move(0, -kPileLength / 2 - 0.03f, length / 2).Paint(Color::Hex(0xC9B294));
  model.Plane({width - 0.5f, length - 0.5f}, static_cast<int>(width / 1.2f), static_cast<int>(length / 1.2f))
      .Move(0, 0, length / 2)
      .PaintFaces([](const Shape::Face& face) {
        // Rounding down to a 1.2 m grid gives faces whose middles share a square the same shade.
        return Color::Hex(0xF0DDB8).Shaded(0.97f + 0.035f * Scatter(glm::floor(face.center / 1.2f)));
      });
  for (float z = 1; z < length; z += 3)
    model.Cylinder(0.16f, 0.7f, 5).Move(width / 2 - 0.35f, 0, z).Paint(kIron).MirrorX();
  return model.All();
}

Shape Pier(float length) {
  MeshBuilder model;
  for (float z = 0; z < length; z += 0.5f) {
    // Planks 0.45 m long at every 0.5 m leave gaps of 5 cm, and their tops lie at the origin's
    // height.
    model.Box({1.8f * Weathering(z, 1), 0.14f, 0.45f}).Move(0, -0.07f, z + 0.25f).Paint(kTimber.Shaded(Weathering(z)));
  }
  // Counted back from the far end, so a pair of posts stands there whatever the length: 6 m gives
  // 5.7, 3.2 and 0.7.
  for (float z = length - 0.3f; z > 0; z -= 2.5f) {
    model.Rod({0.95f, -kPileLength, z}, {0.95f, 0.4f, z}, 0.15f, 0.15f, 5).Paint(kTimber.Shaded(0.65f)).MirrorX();
  }
  return model.All();
}

Shape RopeBridge(float length) {
  // A parabola that is level with the origin at both ends and sags most in the middle, by 0.075 of
  // the length: 1.2 m over 16 m.
  const auto deck = [length](float z) { return Vec3(0, -0.3f * z * (1 - z / length), z); };
  MeshBuilder model;
  std::vector<MeshBuilder::Section> rope;
  for (float z = 0; z <= length; z += 0.8f) {
    model.Box({2 * Weathering(z, 1), 0.12f, 0.62f}).Move(deck(z)).Paint(kTimber.Shaded(1.1f * Weathering(z)));
    // Taken from the same curve as the planks, so the hand rope keeps 0.9 m above them.
    rope.push_back({deck(z) + Vec3(1, 0.9f, 0), 0.09f});
  }
  model.Tube(rope, 3).Paint(kRed).MirrorX();
  for (const float z : {0.0f, length})
    model.Rod({1, -2, z}, {1, 1.6f, z}, 0.2f, 0.2f, 5).Paint(kTimber.Shaded(0.65f)).MirrorX();
  return model.All();
}

}  // namespace Props
