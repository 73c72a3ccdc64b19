/*
 * Checks the shapes of the mesh builder by what can be measured on the finished mesh: enclosed
 * volume, normals, vertex count and bone shares. Each test chains modelling calls on a builder and
 * then reads what Build returns. Volume serves the solids, where a hole or a face turned inward
 * shifts the result away from the textbook figure.
 */
#include "engine/render/modelling/mesh_builder.h"

#include "support/engine_test.h"

namespace {

/// Right only for a closed mesh that faces outward, since it is measured from a point far to one side.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Each triangle spans a tetrahedron with this point. Faces turned away from it add and faces
    // turned toward it subtract, which leaves the volume enclosed.
    const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]] - Vec3(5, 7, 9); };
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutward) {
  struct Case {
    const char* name;
    float volume;
    std::function<void(MeshBuilder&)> add;
  };
  // Its area is 2 x 1 + 1 x 2 = 4, so extruding it by 2 gives 8.
  const std::vector<Vec2> letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const std::vector<Case> cases{
      {"box", 6,
       [](auto& m) {
         m.Box({1, 2, 3});
       }},
      {"mirrored box", 12,
       [](auto& m) {
         // MirrorX keeps the box and adds its image, hence 2 x 6. An image with its winding left
         // unreversed would count as -6 and cancel the box.
         m.Box({1, 2, 3}).Move(2, 0, 0).MirrorX();
       }},
      {"bevelled box", 7.9f,
       [](auto& m) {
         m.BevelledBox({2, 2, 2}, 0.1f);
       }},
      {"sphere", 4 * kPi / 3, [](auto& m) { m.Sphere(1, 48); }},
      {"icosphere", 4 * kPi / 3, [](auto& m) { m.Icosphere(1, 3).Jitter(0.005f); }},
      {"cylinder", 2 * kPi, [](auto& m) { m.Cylinder(1, 2, 48); }},
      {"cone", kPi, [](auto& m) { m.Cone(1, 3, 48); }},
      {"torus", kPi * kPi, [](auto& m) { m.Torus(2, 0.5f, 48, 48); }},
      {"rod along its side", 3 * kPi,
       [](auto& m) {
         m.Rod({3, 0, 0}, {}, 1, 1, 48);
       }},
      {"capsule", kPi * (2 + 4.0f / 3),
       [](auto& m) {
         m.Capsule({0, 2, 0}, {}, 1, 1, 48);
       }},
      {"downward loft", 2 * kPi,
       [](auto& m) {
         // The rings run from the top down, and the walls must still face outward. The area is 2
         // pi and the height 1.
         m.Loft({Ellipse(kUp, {1, 2}, 48), Ellipse({}, {1, 2}, 48)});
       }},
      {"concave extrusion", 8, [&](auto& m) { m.Extrude(letterL, 2); }},
  };
  for (const Case& solid : cases) {
    MeshBuilder builder;
    solid.add(builder);
    // The tolerance leaves room for facets: a 48-sided cylinder holds about 0.3% less than a round
    // one.
    EXPECT_NEAR(Volume(*builder.Build()), solid.volume, solid.volume * 0.015f) << solid.name;
  }
}

TEST(MeshBuilderTest, SheetsFaceUpAndAConcaveOneDoesNotFoldOver) {
  MeshBuilder sheets;
  sheets.Plane({1, 2}, 2, 3);
  sheets.Disc(1);
  sheets.Ring(1, 2);
  // An L that starts at its inner corner. A triangle cut off at that corner would face down, and
  // its normals would show it.
  sheets.Polygon({{1, 0, 1}, {2, 0, 1}, {2, 0, 0}, {0, 0, 0}, {0, 0, 3}, {1, 0, 3}});
  const SharedMesh mesh = sheets.Build();
  EXPECT_THAT(mesh->normals, testing::Each(IsNear(kUp, 1e-4f)));
}

TEST(MeshBuilderTest, SmoothingRoundsSeamsButKeepsCreases) {
  MeshBuilder ball;
  ball.Sphere(1, 16).Smooth();
  const SharedMesh sphere = ball.Build();
  for (size_t i = 0; i < sphere->positions.size(); ++i) {
    // On a unit sphere about the origin, the right normal equals the position.
    EXPECT_THAT(sphere->normals[i], IsNear(sphere->positions[i], 0.03f));
  }

  MeshBuilder can;
  can.Cylinder(1, 1, 16).Smooth();
  EXPECT_EQ(can.Build()->positions.size(), 4U * 16) << "each rim point once for the wall and once for its lid";
}

TEST(MeshBuilderTest, AMirroredLimbIsBoundToTheOtherSidesBones) {
  MeshBuilder arms;
  arms.Tube({{{1, 0, 0}, 0.1f}, {{2, 0, 0}, 0.1f}, {{3, 0, 0}, 0.1f}})
      .BindChain({{1, {1, 0, 0}}, {2, {2, 0, 0}}}, 0.2f)
      .MirrorX([](int bone) { return bone + 10; });
  const SharedMesh mesh = arms.Build();
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    const float x = mesh->positions[i].x;
    EXPECT_EQ(mesh->skin[i].otherBone, x > 0 ? 2 : 12);
    // At the tube's points x = 1, 2 and 3 this gives shares of 0, 0.5 and 1: the joint at bone 2
    // is shared equally.
    EXPECT_NEAR(mesh->skin[i].otherShare, (std::abs(x) - 1) / 2, 1e-3f);
  }
}

}  // namespace
