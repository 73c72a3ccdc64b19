#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/gl/upload_cache.h"

/// The triangles of a draw list, on the graphics card. A large mesh is cut into compact chunks, so that a narrow view
/// of a tall cliff pays only for what it sees.
class GeometryStore {
 public:
  void Prepare(const DrawList& list);
  void Draw(const DrawItem& item);

  /// Calls `visit` with the world bounds and the range of each chunk of the item.
  template <class Visit>
  void ForEachChunk(const DrawItem& item, const Visit& visit) {
    if (!item.mesh) return visit(item.bounds, item.generated);
    for (const Chunk& chunk : meshes.Get(*item.mesh).chunks) visit(chunk.bounds.Transformed(item.toWorld), chunk.range);
  }

  /// Draws the chunks whose bounds are wanted. `begin` is called before the first, and may refuse.
  template <class IsWanted, class Begin>
  void DrawChunks(const DrawItem& item, const IsWanted& isWanted, const Begin& begin) {
    runs.clear();
    ForEachChunk(item, [&](const Bounds& bounds, IndexRange range) {
      if (isWanted(bounds)) AddRun(range);
    });
    if (runs.empty() || !begin()) return;
    for (const IndexRange run : runs) GeometryOf(item).Draw(run);
  }

 private:
  struct Chunk {
    Bounds bounds;
    IndexRange range;
  };
  struct ChunkedMesh {
    explicit ChunkedMesh(const Mesh& mesh);

    GlGeometry geometry;
    std::vector<Chunk> chunks;
  };

  const GlGeometry& GeometryOf(const DrawItem& item) { return item.mesh ? meshes.Get(*item.mesh).geometry : generated; }
  void AddRun(IndexRange range);

  UploadCache<Mesh, ChunkedMesh> meshes;
  GlGeometry generated;
  std::vector<IndexRange> runs;
};
