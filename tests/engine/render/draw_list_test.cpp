/*
 * Checks how SolidsFirst reorders a mesh's triangles: closed surfaces that face outwards go to the
 * front and are counted in `solidIndices`, the rest follow. A table of small models states how
 * many triangles belong to the rest, and one loop builds and checks them all.
 */
#include "engine/render/draw_list.h"

#include "engine/render/modelling/mesh_builder.h"
#include "support/engine_test.h"

namespace {

using Corners = std::array<uint32_t, 3>;

// Sorts the triangles but not the corners within them, so two lists match only if they hold the
// same triangles with the same winding.
std::vector<Corners> SortedTriangles(std::span<const uint32_t> indices) {
  std::vector<Corners> triangles;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
  std::ranges::sort(triangles);
  return triangles;
}

bool IsTopFace(const Shape::Face& face) { return face.normal.y > 0.9f; }

/// A cube of side 2 without its top, and a lid in its place on the bone given.
void AddLiddedBox(MeshBuilder& model, int lidBone) {
  model.Box(Vec3(2)).RemoveFaces(IsTopFace).Bind(0);
  model.Plane(Vec2(2)).Move(0, 1, 0).Bind(lidBone);
}

}  // namespace

TEST(SolidsFirstTest, OnlyClosedOutwardSurfacesCountAsSolidsAndComeFirst) {
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    // Triangles expected outside the solids. A box has 12, so 10 remain without its top; a sheet
    // of 2 by 2 cells has 8.
    size_t otherTriangles;
  };
  const std::vector<Case> cases{
      {"a box", [](MeshBuilder& model) { model.Box(Vec3(1)); }, 0},
      {"a smooth sphere", [](MeshBuilder& model) { model.Sphere(1, 8).Smooth(); }, 0},
      {"a sheet", [](MeshBuilder& model) { model.Plane(Vec2(1)); }, 2},
      {"a box without a face", [](MeshBuilder& model) { model.Box(Vec3(1)).RemoveFaces(IsTopFace); }, 10},
      {"a box inside out", [](MeshBuilder& model) { model.Box(Vec3(1)).Flip(); }, 12},
      {"a sheet between two solids",
       [](MeshBuilder& model) {
         model.Box(Vec3(1));
         model.Plane(Vec2(1), 2, 2).Move(3, 0, 0);
         model.Cylinder(1, 1, 6).Move(-3, 0, 0);
       },
       8},
      {"a box closed by a lid of its own skin", [](MeshBuilder& model) { AddLiddedBox(model, 0); }, 0},
      {"a lid that moves with another bone", [](MeshBuilder& model) { AddLiddedBox(model, 1); }, 12},
  };
  for (const Case& example : cases) {
    SCOPED_TRACE(example.name);
    MeshBuilder model;
    example.build(model);
    const SharedMesh mesh = model.Build();
    const SolidsFirst sorted(*mesh);
    EXPECT_EQ(sorted.solidIndices, mesh->indices.size() - 3 * example.otherTriangles);
    EXPECT_EQ(SortedTriangles(sorted.indices), SortedTriangles(mesh->indices));
    // The sheet between the solids starts at x = 2.5 and the solids end well before that, so this
    // catches any sheet corner among the solid indices.
    for (uint32_t i = 0; i < sorted.solidIndices; ++i) EXPECT_LT(mesh->positions[sorted.indices[i]].x, 2.4f);
  }
}
