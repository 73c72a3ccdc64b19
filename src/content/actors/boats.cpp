/*
 * Models a rowing boat in three paints and a striped buoy, and attaches them as plain meshes. The
 * boat's shell is lofted between outlines from Waterline, and the finished meshes are shared by
 * name through ActorMesh.
 */
#include <array>

#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"

namespace {

constexpr Color kSignalRed = Color::Hex(0xF04A3A);
constexpr Color kPlanks = Color::Hex(0xD9A566);
constexpr std::array kHullPaints{kSignalRed, Color::Hex(0xFFC933), Color::Hex(0x2F5FC4)};

/// The hull's outline at one height, with a square stern and a pointed bow.
std::vector<Vec3> Waterline(float y, float scale) {
  const std::array<Vec2, 4> side{{{0.55f, -1.85f}, {0.8f, -0.7f}, {0.78f, 0.45f}, {0.45f, 1.45f}}};
  std::vector<Vec3> ring;
  ring.reserve(2 * side.size() + 1);
  // The width follows `scale` in full but the length just its square root, so a narrower ring
  // stays long: 0.6 gives 60% of the width and about 77% of the length.
  for (const Vec2& point : side) ring.emplace_back(-point.x * scale, y, point.y * std::sqrt(scale));
  ring.emplace_back(0, y, 2.15f * std::sqrt(scale));
  // Walks back from the bow and mirrors the four side points, so that the nine points run once
  // round the hull in order.
  for (int i = 3; i >= 0; --i) ring.push_back(ring[i] * Vec3(-1, 1, 1));
  return ring;
}

void ModelBoat(MeshBuilder& boat, Color paint) {
  boat.Loft({Waterline(-0.25f, 0.6f), Waterline(0.55f, 1.04f)}, MeshBuilder::Ends::Open).Paint(kIvory);
  // Outer side, rim and inner side repeat each other's outlines where they meet. Change a shared
  // Waterline in both places, or a gap opens.
  boat.Loft({Waterline(0.55f, 1.04f), Waterline(0.6f, 0.82f)}, MeshBuilder::Ends::Open).Paint(paint).TwoSided();
  boat.Loft({Waterline(0.6f, 0.82f), Waterline(0.3f, 0.66f)}, MeshBuilder::Ends::Open).Paint(kIvory).TwoSided();
  // A little wider than the inner wall at this height, so no slit shows round the floor.
  boat.Polygon(Waterline(0.31f, 0.68f)).Paint(kPlanks.Shaded(0.72f));
  for (const Vec2& seat : {Vec2(1.02f, -1.35f), Vec2(1.3f, -0.2f), Vec2(1.02f, 0.95f)}) {
    boat.Box({seat.x, 0.06f, 0.36f}).Move(0, 0.5f, seat.y).Paint(kPlanks);
  }
  boat.Rod({0.2f, 0.75f, 0.3f}, {1.6f, 0.35f, -0.45f}, 0.045f, 0.045f, 4).Paint(kPlanks).MirrorX();
  boat.Box({0.65f, 0.04f, 0.24f}).Rotate(0, 28, -12).Move(1.8f, 0.3f, -0.56f).Paint(paint).MirrorX();
}

void ModelBuoy(MeshBuilder& buoy) {
  buoy.Lathe({{0, -0.45f}, {0.7f, -0.3f}, {0.9f, 0.15f}, {0.8f, 0.42f}, {0, 0.5f}}, 16)
      .PaintFaces([](const Shape::Face& face) { return SliceOf(face.center, 8) % 2 == 0 ? kSignalRed : kIvory; });
  buoy.Rod({0, 0.45f, 0}, {0, 1.1f, 0}, 0.42f, 0.3f).Paint(kSignalRed);
  buoy.Rod({0, 1.1f, 0}, {0, 1.5f, 0}, 0.3f, 0.22f).Paint(kIvory);
  buoy.Sphere(0.22f, 8).Move(0, 1.66f, 0).Paint(Color::Hex(0xFFD84D));
}

}  // namespace

void BuildBoat(SceneObject& model, int look) {
  // Looks wrap round the three paints: 4 gives paint 1. The mesh is named after the wrapped
  // number, so looks 1 and 4 share it.
  const size_t kind = static_cast<size_t>(look) % kHullPaints.size();
  AddMesh(model,
          ActorMesh(fmt::format("Boat{}", kind), [kind](MeshBuilder& boat) { ModelBoat(boat, kHullPaints[kind]); }));
}

void BuildBuoy(SceneObject& model) { AddMesh(model, ActorMesh("Buoy", ModelBuoy)); }
