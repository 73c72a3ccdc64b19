#pragma once

#include <list>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Tavix {

/// What makes two vertices the same.
struct PosNrm {
  Vec3 position;
  Vec3 normal;

  bool operator==(const PosNrm&) const = default;
};

/// Redraws the flat regions of a mesh with fewer triangles. It logs every stage and gives up, with an exception,
/// beyond about a hundred triangles: it is a tool for small meshes outside the frame loop.
class MeshOptimizer {
 public:
  using Vectors = std::span<const Vec3>;
  using Indices = std::span<const int>;

  /// One flat region, as the cyclic outline of a polygon.
  class Band {
   public:
    using Node = std::list<int>::const_iterator;

    std::list<int> indices;
    Vec3 normal;

    Band(int i0, int i1, int i2, Vectors positions);

    /// Takes `other` in when the two share an edge.
    bool TryMerge(const Band& other);
    void Merge(const Band& other, Node p0, Node p1);

    void Simplify();  ///< Removes repeated vertices and out-and-back spikes.
    void RemoveRedundant(Vectors positions, float parallelThreshold);   ///< Removes vertices on a straight run.
    void Triangulate(Vectors positions, std::vector<int>& dstIndices);  ///< By ear clipping, which uses the outline up.

    bool CanCut(Node cutBegin, Node cutVertex, Node cutEnd, Vectors positions, Vec3 planeNormal) const;
    static bool TestInclusionPointInTriangle(Vec3 p, Vec3 t0, Vec3 t1, Vec3 t2, Vec3 planeNormal);
    static bool TestIntersectionLineSegment(Vec3 p0, Vec3 v0, Vec3 p1, Vec3 v1, Vec3 planeNormal);

    std::string ToString() const;
    std::string ToString(Vectors positions) const;

   private:
    Node Next(Node node) const { return ++node == indices.end() ? indices.begin() : node; }
    Node Previous(Node node) const { return std::prev(node == indices.begin() ? indices.end() : node); }
    bool CutOneEar(Vectors positions, std::vector<int>& dstIndices);
  };

  /// Refills the destination positions and normals, and appends to `dstIndices`.
  static void Optimize(Vectors srcPositions, Vectors srcNormals, Indices srcIndices, std::vector<Vec3>& dstPositions,
                       std::vector<Vec3>& dstNormals, std::vector<int>& dstIndices, float parallelThreshold = 0.9999f,
                       int precisionBits = 10);

  static void QuantizeNumbers(Vectors src, std::vector<Vec3>& dst, int precisionBits);
  static float QuantizeNumber(float x, float precision);
  static void MergeVertices(Vectors srcPositions, Vectors srcNormals, Indices srcIndices,
                            std::vector<Vec3>& dstPositions, std::vector<Vec3>& dstNormals,
                            std::vector<int>& dstIndices);
  static void CreateBands(Vectors positions, Indices srcIndices, std::list<Band>& bands);

  static void DumpMesh(Vectors positions, Indices indices);
  static void Count(Vectors positions, Vectors normals, Indices srcIndices);
};

}  // namespace Tavix
