#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render/gl/upload_cache.h"
#include "engine/render/mesh_chunks.h"

/// The triangles of a draw list. A CPU rasteriser sets up every triangle that it is given on one thread, so they are
/// thinned out first: a mesh is cut into compact chunks that can be left out whole, and back faces are never sent.
class GeometryStore {
 public:
  void Prepare(const DrawList& drawList);

  /// Calls `visit` with the world bounds and the range of each chunk of the item.
  template <class Visit>
  void ForEachChunk(const DrawItem& item, const Visit& visit) {
    if (!IsChunked(item)) return visit(item.bounds, WholeRange(item));
    for (const MeshChunks::Chunk& chunk : meshes.Get(*item.mesh).cut->chunks) {
      visit(chunk.bounds.Transformed(item.toWorld), chunk.range);
    }
  }

  /// The indices of the triangles that face the camera and may be seen, out of the chunks whose bounds are wanted. The
  /// nearest chunks come first, so that what they hide is not shaded; triangles that cross the edge of the picture
  /// come last. They last until the next call.
  template <class IsWanted>
  std::span<uint32_t> Pick(const DrawItem& item, const IsWanted& isWanted) {
    wanted.clear();
    const bool isAtInfinity = item.stage == DrawItem::Stage::Sky;  // Its shader moves it out to the horizon.
    ForEachChunk(item, [&](const Bounds& bounds, IndexRange range) {
      if (!isWanted(bounds)) return;
      const bool crossesEdge = !isAtInfinity && !list->view.SeesWhole(bounds);
      wanted.push_back({crossesEdge, LengthSquared(bounds.Center() - list->view.position), range});
    });
    std::ranges::sort(wanted, {},
                      [](const WantedChunk& chunk) { return std::pair(chunk.crossesEdge, chunk.distanceSquared); });
    return PickFromWanted(item);
  }

  void Draw(const DrawItem& item, std::span<const uint32_t> indices);
  void DrawWhole(const DrawItem& item);
  /// For a shadow: the whole item, but for the faces of its solids that are turned well away from the sun.
  void DrawCasters(const DrawItem& item, Vec3 towardSun);

 private:
  struct WantedChunk {
    bool crossesEdge;
    float distanceSquared;
    IndexRange range;
  };
  struct ChunkedMesh {
    explicit ChunkedMesh(const Mesh& mesh);

    std::shared_ptr<const MeshChunks> cut;
    GlVertices vertices;
  };

  /// Chunks reorder triangles, and blended ones must be drawn as they were modelled.
  static bool IsChunked(const DrawItem& item) { return item.mesh && item.stage != DrawItem::Stage::Blended; }
  static IndexRange WholeRange(const DrawItem& item);
  std::span<const uint32_t> ModelledIndices(const DrawItem& item) const;
  std::span<uint32_t> PickFromWanted(const DrawItem& item);
  const GlVertices& VerticesOf(const DrawItem& item) { return item.mesh ? meshes.Get(*item.mesh).vertices : generated; }

  const DrawList* list = nullptr;
  UploadCache<Mesh, ChunkedMesh> meshes;
  GlVertices generated;
  std::vector<WantedChunk> wanted;
  std::vector<uint32_t> picked;
  std::vector<uint32_t> crossing;
  std::vector<uint32_t> casting;
  size_t heldBackIndices = 0;
  size_t portionIndices = 0;  ///< After which the driver is handed what is held back.
};
