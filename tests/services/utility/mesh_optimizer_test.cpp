/*
 * Simplifies small flat meshes and checks that they still cover the same area with few triangles.
 * Meshes are built from triangles that share no vertices, so the optimizer has to weld the corners
 * before it can merge anything. The shape is compared by counting, at many sample points, the
 * triangles above each point before and after.
 */
#include "services/utility/mesh_optimizer.h"

#include "support/engine_test.h"

using Tavix::MeshOptimizer;

namespace {

/// A mesh in the XY plane, wound towards +Z.
struct FlatMesh {
  std::vector<Vec3> positions, normals;
  std::vector<int> indices;

  // Each corner gets its own vertex and index, even where triangles touch. The corners must run
  // counter-clockwise, or `TrianglesOver` does not count the triangle.
  FlatMesh& Triangle(Vec2 a, Vec2 b, Vec2 c, Vec3 normal = kForward) {
    for (const Vec2& corner : {a, b, c}) {
      indices.push_back(static_cast<int>(positions.size()));
      positions.emplace_back(corner, 0);
      normals.push_back(normal);
    }
    return *this;
  }

  FlatMesh Optimized() const {
    FlatMesh result;
    MeshOptimizer::Optimize(positions, normals, indices, result.positions, result.normals, result.indices);
    return result;
  }

  int TrianglesOver(Vec2 point) const {
    int count = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const auto isLeftOf = [&](size_t from, size_t to) {
        const Vec3 a = positions[indices[i + from]], b = positions[indices[i + to]];
        // Strictly greater than zero: a point on an edge is in neither triangle, and a flat or
        // reversed triangle contains no point. A flipped triangle in the result therefore shows up
        // as a hole.
        return Cross(b - a, Vec3(point, 0) - a).z > 0;
      };
      count += isLeftOf(0, 1) && isLeftOf(1, 2) && isLeftOf(2, 0);
    }
    return count;
  }
};

/// A unit square for each '#'.
FlatMesh Tiles(const std::vector<std::string>& rows) {
  FlatMesh mesh;
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == '#') {
        mesh.Triangle({x, y}, {x + 1, y}, {x + 1, y + 1}).Triangle({x, y}, {x + 1, y + 1}, {x, y + 1});
      }
    }
  }
  return mesh;
}

FlatMesh Fan(int corners) {
  const auto rim = [corners](int i) {
    // The remainder makes the last corner the same as the first, bit for bit, which a full turn of
    // the cosine would not guarantee.
    const float angle = kTau * static_cast<float>(i % corners) / static_cast<float>(corners);
    // Rounds to steps of 1/1024, which a float holds exactly at this size.
    return glm::round(Vec2(2.5f + 2 * std::cos(angle), 2.5f + 2 * std::sin(angle)) * 1024.0f) / 1024.0f;
  };
  FlatMesh mesh;
  for (int i = 0; i < corners; ++i) mesh.Triangle({2.5f, 2.5f}, rim(i), rim(i + 1));
  return mesh;
}

TEST(MeshOptimizerTest, ARegionKeepsItsShapeWithTheFewestTriangles) {
  // An outline with n corners and no hole needs n - 2 triangles: the horseshoe has 8 corners and
  // takes 6, and the 32-gon loses its centre and takes 30. The crease keeps both triangles because
  // their normals differ, and the sliver has no area and disappears. A hole adds two, so the ring
  // needs at least 4 + 4 + 2 - 2 = 8, and 9 are allowed.
  const std::tuple<const char*, FlatMesh, size_t> cases[] = {
      {"slab", Tiles({"####", "####", "####"}), 2},
      {"horseshoe", Tiles({"#.#", "#.#", "###"}), 6},
      {"dart", FlatMesh().Triangle({2, 3}, {0, 0}, {2, 1}).Triangle({2, 3}, {2, 1}, {4, 0}), 2},
      {"32-gon", Fan(32), 30},
      {"crease", FlatMesh().Triangle({0, 0}, {1, 0}, {1, 1}).Triangle({1, 0}, {2, 0}, {1, 1}, kUp), 2},
      {"sliver first", FlatMesh().Triangle({0, 0}, {1, 0}, {2, 0}).Triangle({0, 0}, {2, 0}, {1, 2}), 1},
      {"ring", Tiles({"###", "#.#", "###"}), 9},
  };
  for (const auto& [name, mesh, mostTriangles] : cases) {
    const FlatMesh optimized = mesh.Optimized();
    EXPECT_LE(optimized.indices.size() / 3, mostTriangles) << name;
    for (int sample = 0; sample < 50 * 50; ++sample) {
      // The samples lie 0.1 apart and cover about 0 to 5 each way, which includes the surroundings
      // of every shape. The offset keeps them off the edges at whole coordinates.
      const Vec2 point = Vec2(sample % 50, sample / 50) * 0.1f + Vec2(0.0137f, 0.0419f);
      ASSERT_EQ(optimized.TrianglesOver(point), mesh.TrianglesOver(point)) << fmt::format("{} at {}", name, point);
    }
  }
}

TEST(MeshOptimizerTest, VerticesWeldOnceTheyRoundAlike) {
  const auto weldedCount = [](float gap) {
    return FlatMesh().Triangle({0, 0}, {1, 0}, {1, 1}).Triangle({gap, 0}, {1, 1}, {0, 1}).Optimized().positions.size();
  };
  // The triangles share (1, 1) and nearly share the origin. In steps of a thousandth -0.0004
  // rounds to 0 and welds, leaving 4 vertices, while 0.0006 rounds to 0.001 and stays a fifth.
  EXPECT_EQ(weldedCount(-0.0004f), 4);
  EXPECT_EQ(weldedCount(0.0006f), 5);
}

TEST(MeshOptimizerTest, FaultyAndOversizedMeshesAreRefused) {
  FlatMesh mesh = Tiles({"#"});
  // One square has 6 vertices, so index 6 is the first past the end. Removing it leaves 5 indices,
  // which is not a whole number of triangles.
  mesh.indices.back() = 6;
  EXPECT_THROW(mesh.Optimized(), std::out_of_range);
  mesh.indices.pop_back();
  EXPECT_THROW(mesh.Optimized(), std::invalid_argument);
  // A row of 51 squares makes 102 triangles with 306 vertices.
  EXPECT_THAT([] { Tiles({std::string(51, '#')}).Optimized(); },
              testing::ThrowsMessage<std::length_error>(testing::StartsWith("BAKANA")));
}

}  // namespace
