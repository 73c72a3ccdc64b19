/*
 * Checks how triangles are grouped into chunks, on spheres, whose right answers are easy to work
 * out. The first test reads the cut that Build attaches to a large mesh; the second has
 * Renumbering cut a shuffled copy. TrianglesOf turns flat index lists into triples, so that a cut
 * can be compared with its mesh.
 */
#include "engine/render/mesh_chunks.h"

#include <numeric>
#include <random>

#include "engine/render/modelling/mesh_builder.h"
#include "support/engine_test.h"

namespace {

using Corners = std::array<uint32_t, 3>;

// Drops a remainder of one or two indices. Corners keep their order, so a triangle whose corners
// were rotated counts as a different one.
std::vector<Corners> TrianglesOf(std::span<const uint32_t> indices) {
  std::vector<Corners> triangles;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
  return triangles;
}

}  // namespace

TEST(MeshChunksTest, ALargeMeshIsCutAheadIntoChunksThatHoldEachTriangleOnce) {
  MeshBuilder small;
  small.Sphere(1, 12);
  EXPECT_EQ(small.Build()->chunks, nullptr);

  MeshBuilder large;
  large.Sphere(1, 96);
  const SharedMesh mesh = large.Build();
  ASSERT_GE(mesh->TriangleCount(), MeshChunks::kWorthCuttingAhead);
  ASSERT_NE(mesh->chunks, nullptr);
  const MeshChunks& cut = *mesh->chunks;

  std::vector<Corners> modelled = TrianglesOf(mesh->indices);
  std::vector<Corners> chunked = TrianglesOf(cut.indices);
  ASSERT_EQ(cut.planes.size(), chunked.size());
  // Ranges count indices, not triangles, and must follow one another from 0 without gap or overlap
  // up to the end of the list.
  uint32_t next = 0;
  for (const MeshChunks::Chunk& chunk : cut.chunks) {
    EXPECT_EQ(chunk.range.first, next);
    next += chunk.range.count;
    for (uint32_t i = chunk.range.first; i < chunk.range.first + chunk.range.count; ++i) {
      const Vec3 corner = mesh->positions[cut.indices[i]];
      EXPECT_TRUE(glm::all(glm::lessThanEqual(chunk.bounds.min, corner)) &&
                  glm::all(glm::lessThanEqual(corner, chunk.bounds.max)));
    }
  }
  EXPECT_EQ(next, cut.indices.size());
  for (size_t i = 0; i < chunked.size(); ++i) {
    const Vec3 center =
        (mesh->positions[chunked[i][0]] + mesh->positions[chunked[i][1]] + mesh->positions[chunked[i][2]]) / 3.0f;
    EXPECT_GE(glm::dot(Vec3(cut.planes[i]), center), 0) << "a sphere's triangles face away from its middle";
    // A plane has its normal in xyz and its offset in w, so a point on it gives 0.
    EXPECT_NEAR(glm::dot(cut.planes[i], Vec4(center, 1)), 0, 1e-5f);
  }
  // The cut may reorder triangles, so both lists are sorted; if they are then equal, none was lost
  // or doubled.
  std::ranges::sort(modelled);
  std::ranges::sort(chunked);
  EXPECT_EQ(chunked, modelled);
}

TEST(MeshChunksTest, RenumberingKeepsEveryTriangleAndNumbersVerticesAsTheChunksUseThem) {
  MeshBuilder large;
  large.Sphere(1, 96);
  const Mesh modelled = *large.Build();
  // Numbered at random, so that the chunks' vertices lie all over.
  std::vector<uint32_t> numberOf(modelled.positions.size());
  std::iota(numberOf.begin(), numberOf.end(), 0u);
  std::ranges::shuffle(numberOf, std::mt19937(7));
  // Renumbering changes the mesh it is given, so the modelled one is kept to compare with.
  Mesh mesh = modelled;
  for (size_t vertex = 0; vertex < numberOf.size(); ++vertex) {
    mesh.positions[numberOf[vertex]] = modelled.positions[vertex];
    mesh.normals[numberOf[vertex]] = modelled.normals[vertex];
  }
  for (uint32_t& vertex : mesh.indices) vertex = numberOf[vertex];

  const MeshChunks cut = MeshChunks::Renumbering(mesh);

  ASSERT_EQ(mesh.indices.size(), modelled.indices.size());
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    ASSERT_EQ(mesh.positions[mesh.indices[i]], modelled.positions[modelled.indices[i]]) << "corner " << i;
    ASSERT_EQ(mesh.normals[mesh.indices[i]], modelled.normals[modelled.indices[i]]) << "corner " << i;
  }
  uint32_t unused = 0;
  // Each index is one already seen or the next new one: 0, 1, 2, 2, 1, 3 passes, but 0, 2 fails.
  for (const uint32_t vertex : cut.indices) {
    ASSERT_LE(vertex, unused);
    if (vertex == unused) ++unused;
  }
  EXPECT_EQ(unused, mesh.positions.size());
}
