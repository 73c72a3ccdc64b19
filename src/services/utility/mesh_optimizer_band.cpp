/*
 * Grows, cleans and cuts up one region, held as a cyclic list of vertex indices with a single
 * normal. TryMerge finds a shared edge and Merge splices the other outline in; later Simplify and
 * RemoveRedundant drop needless corners, and Triangulate cuts ears until two corners are left or
 * no ear is found. The winding carries it all: neighbours run along their shared edge in opposite
 * directions, and a corner is an ear only if it turns the way the normal says.
 */
#include "engine/core/log.h"
#include "services/utility/mesh_optimizer.h"

namespace Tavix {

namespace {

// Tested before a merge and not after it: two outlines of 100 may still form one of 198, which the
// next TryMerge rejects.
constexpr size_t kMaxOutline = 100;
constexpr float kSamePointDistanceSquared = 1e-10f;

// Removes the part of v along the normal, which must have unit length for that.
Vec3 OntoPlane(Vec3 v, Vec3 normal) { return v - normal * Dot(v, normal); }

}  // namespace

// The normal follows the winding: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1). The indices must
// already be checked, as CreateBands does.
MeshOptimizer::Band::Band(int i0, int i1, int i2, Vectors positions)
    : indices{i0, i1, i2}, normal(Normalized(Cross(positions[i1] - positions[i0], positions[i2] - positions[i1]))) {}

bool MeshOptimizer::Band::TryMerge(const Band& other) {
  if (indices.size() > kMaxOutline) throw std::length_error("BAKANA 1");
  if (other.indices.size() > kMaxOutline) throw std::length_error("BAKANA 2");
  for (auto p0 = indices.cbegin(); p0 != indices.cend(); ++p0) {
    for (auto p1 = other.indices.begin(); p1 != other.indices.end(); ++p1) {
      // The shared edge runs from a to b here and from b to a in the other band. The first match
      // is enough: further shared edges stay in the joined outline as spikes, which Simplify
      // removes.
      if (*p0 != *p1 || *Next(p0) != *other.Previous(p1)) continue;
      Merge(other, p0, p1);
      return true;
    }
  }
  return false;
}

void MeshOptimizer::Band::Merge(const Band& other, Node p0, Node p1) {
  // Inserts all of the other outline but the two shared vertices, between the ends of the shared
  // edge. [0, 1, 2] and [2, 1, 3] share 1-2, so 3 goes in after 1 and gives [0, 1, 3, 2]. Adding 2
  // on the left keeps the unsigned size from wrapping below zero.
  for (size_t inserted = 0; inserted + 2 < other.indices.size(); ++inserted) {
    if (inserted >= kMaxOutline) throw std::length_error(fmt::format("BAKANA {} {}", inserted, other.indices.size()));
    p1 = other.Next(p1);
    p0 = indices.insert(std::next(p0), *p1);
  }
  // A band that grew from a sliver has no plane, and would lose the whole region when it is triangulated.
  if (normal == Vec3(0)) normal = other.normal;
}

void MeshOptimizer::Band::Simplify() {
  // A removal can make a new spike behind it, so each one starts the walk again.
  for (auto node = indices.cbegin(); node != indices.cend() && indices.size() > 1;) {
    const bool isRepeat = *node == *Previous(node);
    const bool isSpike = *Previous(node) == *Next(node);
    if (!isRepeat && !isSpike) {
      ++node;
      continue;
    }
    // Next needs the node to be in the list still, so the neighbour goes first. At the 2 of [0, 1,
    // 2, 1, 3] the second 1 and the 2 go, which leaves [0, 1, 3]. An outline of two vertices ends
    // up empty.
    if (!isRepeat) indices.erase(Next(node));
    indices.erase(node);
    node = indices.cbegin();
  }
}

void MeshOptimizer::Band::RemoveRedundant(Vectors positions, float parallelThreshold) {
  for (auto node = indices.cbegin(); node != indices.cend() && indices.size() > 1;) {
    const Vec3 incoming = positions[*node] - positions[*Previous(node)];
    const Vec3 outgoing = positions[*Next(node)] - positions[*node];
    // Compares the cosine of the turn with the threshold; 0.9999 is a turn of about 0.8 degrees.
    // Multiplying by the lengths avoids a division by zero, and an edge of no length gives 0 > 0,
    // which keeps the vertex.
    const bool goesStraightOn = Dot(incoming, outgoing) > Length(incoming) * parallelThreshold * Length(outgoing);
    node = goesStraightOn ? Node(indices.erase(node)) : std::next(node);
  }
}

void MeshOptimizer::Band::Triangulate(Vectors positions, std::vector<int>& dstIndices) {
  // Each cut takes one corner away, so an outline of n corners yields at most n - 2 triangles.
  while (indices.size() > 2) {
    Log::Info("{}", ToString(positions));
    if (!CutOneEar(positions, dstIndices)) return;
  }
}

bool MeshOptimizer::Band::CutOneEar(Vectors positions, std::vector<int>& dstIndices) {
  for (auto node = indices.cbegin(); node != indices.cend(); ++node) {
    const Node previous = Previous(node), next = Next(node);
    const Vec3 corner = positions[*node];
    // Positive for a turn about the normal. A straight corner gives 0 and is passed over, and with
    // a zero normal no corner qualifies.
    const bool isConvex = Dot(normal, Cross(corner - positions[*previous], positions[*next] - corner)) > 0;
    if (!isConvex || !CanCut(previous, node, next, positions, normal)) continue;

    dstIndices.insert(dstIndices.end(), {*previous, *node, *next});
    Log::Info("remove ear: {} {}", *node, indices.size());
    indices.erase(node);
    return true;
  }
  return false;
}

bool MeshOptimizer::Band::CanCut(Node cutBegin, Node cutVertex, Node cutEnd, Vectors positions,
                                 Vec3 planeNormal) const {
  if (indices.size() <= 3) return true;
  const Vec3 begin = positions[*cutBegin], corner = positions[*cutVertex], end = positions[*cutEnd];
  Log::Info("CanCut: {} {} {}", begin, corner, end);

  // Tests the corners outside the ear, and the edges between them against the new edge from begin
  // to end. For corner 1 of [0, 1, 2, 3, 4] these are the points 3 and 4 and the edge 3-4.
  for (Node node = Next(cutEnd); node != cutBegin; node = Next(node)) {
    const Vec3 p = positions[*node];
    const bool isInside = TestInclusionPointInTriangle(p, begin, corner, end, planeNormal);
    Log::Info("\tpoint{} Ret={}", p, isInside);
    if (isInside) return false;
    if (Next(node) == cutBegin) break;  // The last edge only touches the cut.

    const Vec3 edge = positions[*Next(node)] - p;
    const bool crosses = TestIntersectionLineSegment(begin, end - begin, p, edge, planeNormal);
    Log::Info("\tline{} t*{} Ret={}", p, edge, crosses);
    if (crosses) return false;
  }
  return true;
}

bool MeshOptimizer::Band::TestInclusionPointInTriangle(Vec3 p, Vec3 t0, Vec3 t1, Vec3 t2, Vec3 planeNormal) {
  for (const auto& [from, to] : {std::pair{t0, t1}, {t1, t2}, {t2, t0}}) {
    // An outline may pass through one place twice. Without this, a second visit to a corner of the
    // ear would count as inside and block the cut; a point on an edge does count as inside.
    if (LengthSquared(p - from) < kSamePointDistanceSquared) return false;
    if (Dot(planeNormal, Cross(OntoPlane(to - from, planeNormal), OntoPlane(p - from, planeNormal))) < 0) return false;
  }
  Log::Info("Inclusion: {} in {} {} {} n={}", p, t0, t1, t2, planeNormal);
  return true;
}

bool MeshOptimizer::Band::TestIntersectionLineSegment(Vec3 p0, Vec3 v0, Vec3 p1, Vec3 v1, Vec3 planeNormal) {
  const Vec3 n = Normalized(planeNormal);
  const glm::dvec3 e0 = OntoPlane(v0, n), e1 = OntoPlane(v1, n), w = OntoPlane(p0 - p1, n);
  const double a = glm::dot(e0, e0), b = glm::dot(e1, e1), r = glm::dot(e0, e1);
  const double determinant = a * b - r * r;
  // Zero when the segments are parallel in the plane or one has no length there.
  if (determinant == 0) return false;

  // Solves p0 + t * v0 = p1 + s * v1 within the plane. From (0,0) along (2,0) and from (1,-1)
  // along (0,2), both t and s are 0.5. Values of 0 and 1 are shared end points and do not count as
  // a crossing.
  const auto t = static_cast<float>((r * glm::dot(w, e1) - b * glm::dot(w, e0)) / determinant);
  const auto s = static_cast<float>((a * glm::dot(w, e1) - r * glm::dot(w, e0)) / determinant);
  if (t <= 0 || t >= 1 || s <= 0 || s >= 1) return false;
  Log::Info("{} + t{}\t{} + s{}\t{}", p0, v0, p1, v1, n);
  Log::Info("\t{} {}\t{} {}", Vec3(e0), Vec3(e1), t, s);
  return true;
}

std::string MeshOptimizer::Band::ToString() const { return fmt::format("[{}]", fmt::join(indices, ", ")); }

std::string MeshOptimizer::Band::ToString(Vectors positions) const {
  std::string text = fmt::format("[Band n={}]\n", normal);
  for (const int index : indices) text += fmt::format("\t{}\t{:.2f}\n", index, positions[index]);
  return text;
}

}  // namespace Tavix
