#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

/// A mesh's triangles, regrouped into compact chunks of neighbours that a picture can leave out whole, with the plane
/// of each, by which its back faces are left out too. Cutting a cliff takes milliseconds, so `MeshBuilder` does it for
/// a large mesh on whatever thread builds it; any other is cut at its first picture.
struct MeshChunks {
  struct Chunk {
    Bounds bounds;
    IndexRange range;  ///< Into `indices`.
  };

  static constexpr size_t kWorthCuttingAhead = 2048;  ///< Triangles.

  explicit MeshChunks(const Mesh& mesh);
  /// Cuts the mesh and numbers its vertices anew in the order that the chunks use them, so that a chunk's vertices lie
  /// together in memory. Its triangles and their order stay as they were.
  static MeshChunks Renumbering(Mesh& mesh);

  std::vector<uint32_t> indices;
  std::vector<Vec4> planes;  ///< Of each triangle, in the order of `indices`.
  std::vector<Chunk> chunks;
};
