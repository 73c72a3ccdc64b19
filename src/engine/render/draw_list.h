#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/vertex.h"
#include "engine/render/view.h"

/// A run of triangles in an index buffer.
struct IndexRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

/// One surface of the picture. It points into its renderer, and so lasts only while that picture is drawn.
struct DrawItem {
  /// In the order of drawing.
  enum class Stage { Opaque, Water, Sky, Blended };
  enum class Shadow { None, Moving, Scenery };

  const Material* material = nullptr;
  const SharedMesh* mesh = nullptr;  ///< Null for triangles that were generated for this picture, in the world.
  IndexRange generated;
  /// The generated triangles again, for shadows, with the first `solidCasters` indices closing around solids. Of those
  /// only the faces turned to the sun matter. Empty when none was found.
  IndexRange casters;
  uint32_t solidCasters = 0;
  Mat4 toWorld;
  Bounds bounds;  ///< In the world.
  Stage stage = Stage::Opaque;
  Shadow shadow = Shadow::None;
  bool isScenery = false;
};

/// A mesh's triangles, those that close around solids and face out of them first: the corners of each edge of such a
/// triangle are, once each way, those of another's, in the same place and skin. A ray that enters a solid first meets
/// a face turned toward where it comes from, so the solid's shadow needs no others.
struct SolidsFirst {
  explicit SolidsFirst(const Mesh& mesh);

  std::vector<uint32_t> indices;
  uint32_t solidIndices = 0;  ///< At the start of `indices`.
};

/// What the renderers show from one point of view. It is filled anew for each picture and keeps its memory.
class DrawList {
 public:
  struct Water {
    float height;
    Rect shoreArea;
    Color shallowColor;
    Color deepColor;
    float murkiness;
  };

  View view;
  std::optional<Water> water;

  /// Asks every live renderer.
  void Collect(const View& from);

  DrawItem& AddMesh(const SharedMesh& mesh, const Mat4& toWorld, const Material& material, bool castsShadows);

  // Generated triangles: add vertices and triangles in the world, then make an item of them.
  uint32_t AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return NextVertex() - 1;
  }
  uint32_t NextVertex() const { return static_cast<uint32_t>(vertices.size()); }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  void AddTriangles(std::span<const uint32_t> corners, uint32_t firstVertex);
  /// Null when no triangle was added.
  DrawItem* FinishGenerated(const Material& material, bool castsShadows);
  /// Lists the triangles of an item that was just finished again, for its shadow: its own, or those of vertices added
  /// since, from `firstVertex`.
  void AddCasters(DrawItem& item, const SolidsFirst& triangles, uint32_t firstVertex);

  bool IsUnderwater() const { return water && view.position.y < water->height; }
  std::span<const DrawItem> Items() const { return items; }
  std::span<const Vertex> GeneratedVertices() const { return vertices; }
  std::span<const uint32_t> GeneratedIndices() const { return indices; }

 private:
  DrawItem& Add(const Material& material, const Bounds& bounds, bool castsShadows);

  std::vector<DrawItem> items;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  uint32_t finishedVertices = 0;
  uint32_t finishedIndices = 0;
};
