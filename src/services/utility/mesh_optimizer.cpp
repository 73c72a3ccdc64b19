/*
 * Rounds a mesh's vertices, welds the equal ones, joins triangles into outlined regions and cuts
 * those regions into triangles again. Optimize runs the stages in that order on local copies, and
 * the later ones index the vertex list that MergeVertices produced. Regions join through shared
 * vertex indices, so the welding decides where they can grow: two vertices at one position with
 * different normals keep separate indices, and no region crosses the hard edge between them.
 */
#include "services/utility/mesh_optimizer.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"

namespace Tavix {

namespace {

using Vectors = MeshOptimizer::Vectors;
using Indices = MeshOptimizer::Indices;

constexpr int kMaxRounds = 99;  ///< Of each of the three nested loops that grow the bands.

// Agrees with the equality of PosNrm: -0.0 equals 0.0, and std::hash gives equal floats equal
// hashes, so a coordinate rounded to -0.0 still welds with 0.0.
struct PosNrmHash {
  size_t operator()(const PosNrm& key) const {
    size_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) {
      hash = (hash * 31 + std::hash<float>()(key.position[axis])) * 31 + std::hash<float>()(key.normal[axis]);
    }
    return hash;
  }
};

void RequireTriangles(Vectors positions, Indices indices) {
  if (indices.size() % 3 != 0) {
    throw std::invalid_argument(fmt::format("{} indices make no whole triangles", indices.size()));
  }
  for (const int index : indices) {
    // std::ssize is signed, so a negative index is compared as it is and not turned into a huge
    // unsigned number.
    if (index < 0 || index >= std::ssize(positions)) {
      throw std::out_of_range(fmt::format("the index {} lies outside the {} vertices", index, positions.size()));
    }
  }
}

void RequireMesh(Vectors positions, Vectors normals, Indices indices) {
  if (normals.size() != positions.size()) {
    throw std::invalid_argument(fmt::format("{} normals do not match {} positions", normals.size(), positions.size()));
  }
  RequireTriangles(positions, indices);
}

// The 99th round still passes and the 100th throws.
void CountRound(int& rounds, const char* limit) {
  if (++rounds > kMaxRounds) throw std::length_error(limit);
}

// Lets each band swallow the later ones that share an edge with it. If A borders only C, and C
// borders B, then A passes B, takes C, and can take B only in another pass. A true result
// therefore asks for one more.
bool MergeOnce(std::list<MeshOptimizer::Band>& bands) {
  bool hasMerged = false;
  int growers = 0;
  for (auto growing = bands.begin(); growing != bands.end(); ++growing) {
    CountRound(growers, "BAKANA D");
    int met = 0;
    for (auto later = std::next(growing); later != bands.end();) {
      CountRound(met, "BAKANA E");
      const bool merges = growing->TryMerge(*later);
      hasMerged |= merges;
      later = merges ? bands.erase(later) : std::next(later);
    }
  }
  return hasMerged;
}

std::vector<int> Retriangulate(Vectors positions, Indices indices, float parallelThreshold) {
  std::list<MeshOptimizer::Band> bands;
  MeshOptimizer::CreateBands(positions, indices, bands);
  const auto log = [positions](const MeshOptimizer::Band& band) { Log::Info("{}", band.ToString(positions)); };
  std::ranges::for_each(bands, log);

  std::vector<int> triangles;
  for (MeshOptimizer::Band& band : bands) {
    // Simplify goes first, so that RemoveRedundant compares edges between different vertices.
    // Triangulate uses the outline up, so more than two corners in the last log are a part that
    // could not be cut.
    band.Simplify();
    log(band);
    band.RemoveRedundant(positions, parallelThreshold);
    log(band);
    band.Triangulate(positions, triangles);
    log(band);
  }
  return triangles;
}

}  // namespace

void MeshOptimizer::Optimize(Vectors srcPositions, Vectors srcNormals, Indices srcIndices,
                             std::vector<Vec3>& dstPositions, std::vector<Vec3>& dstNormals,
                             std::vector<int>& dstIndices, float parallelThreshold, int precisionBits) {
  std::vector<Vec3> roundPositions, roundNormals, positions, normals;
  std::vector<int> indices;
  QuantizeNumbers(srcPositions, roundPositions, precisionBits);
  QuantizeNumbers(srcNormals, roundNormals, precisionBits);
  MergeVertices(roundPositions, roundNormals, srcIndices, positions, normals, indices);
  const std::vector<int> triangles = Retriangulate(positions, indices, parallelThreshold);

  std::vector<bool> isUsed(positions.size());
  for (const int index : triangles) isUsed[index] = true;
  std::vector<int> renumbered(positions.size());
  // The input checks and the round limits lie before this point, so when one of them throws, the
  // destinations are still as they were.
  dstPositions.clear();
  dstNormals.clear();
  // Closes the gaps left by vertices that no triangle uses: if 2 of 0 to 4 is unused, 3 becomes 2
  // and 4 becomes 3.
  for (size_t index = 0; index < positions.size(); ++index) {
    if (!isUsed[index]) continue;
    renumbered[index] = static_cast<int>(dstPositions.size());
    dstPositions.push_back(positions[index]);
    dstNormals.push_back(normals[index]);
  }
  for (const int index : triangles) dstIndices.push_back(renumbered[index]);
}

void MeshOptimizer::QuantizeNumbers(Vectors src, std::vector<Vec3>& dst, int precisionBits) {
  // A power of two, so that the division adds no rounding error of its own: 10 bits give steps of
  // 1/1024, and 0.3 becomes 307/1024.
  const float precision = std::ldexp(1.0f, precisionBits);
  dst.clear();
  for (const Vec3& v : src) {
    dst.emplace_back(QuantizeNumber(v.x, precision), QuantizeNumber(v.y, precision), QuantizeNumber(v.z, precision));
  }
}

float MeshOptimizer::QuantizeNumber(float x, float precision) { return std::round(x * precision) / precision; }

void MeshOptimizer::MergeVertices(Vectors srcPositions, Vectors srcNormals, Indices srcIndices,
                                  std::vector<Vec3>& dstPositions, std::vector<Vec3>& dstNormals,
                                  std::vector<int>& dstIndices) {
  RequireMesh(srcPositions, srcNormals, srcIndices);
  dstPositions.clear();
  dstNormals.clear();
  dstIndices.clear();

  std::unordered_map<PosNrm, int, PosNrmHash> welded;
  std::vector<int> renumbered;
  for (size_t i = 0; i < srcPositions.size(); ++i) {
    // The size before the insertion is the next free number, in step with dstPositions. Vertices
    // A, B, A get 0, 1, 0, and two are kept.
    const auto [entry, isNew] = welded.try_emplace({srcPositions[i], srcNormals[i]}, static_cast<int>(welded.size()));
    renumbered.push_back(entry->second);
    if (!isNew) continue;
    dstPositions.push_back(srcPositions[i]);
    dstNormals.push_back(srcNormals[i]);
  }
  for (const int index : srcIndices) dstIndices.push_back(renumbered[index]);

  Log::Info("MergeVertices: {} -> {}", srcPositions.size(), dstPositions.size());
  DumpMesh(dstPositions, dstIndices);
}

void MeshOptimizer::CreateBands(Vectors positions, Indices srcIndices, std::list<Band>& bands) {
  RequireTriangles(positions, srcIndices);
  for (size_t i = 0; i < srcIndices.size(); i += 3) {
    bands.emplace_back(srcIndices[i], srcIndices[i + 1], srcIndices[i + 2], positions);
  }
  int passes = 0;
  // Ends with a pass that merges nothing, which counts towards the limit too.
  do {
    CountRound(passes, "BAKANA C");
  } while (MergeOnce(bands));
}

void MeshOptimizer::DumpMesh(Vectors positions, Indices indices) {
  RequireTriangles(positions, indices);
  std::string text = fmt::format("[Vertices {}]\n", positions.size());
  for (size_t i = 0; i < positions.size(); ++i) text += fmt::format("\t{}\t{:.2f}\n", i, positions[i]);
  Log::Info("{}", text);

  text = fmt::format("[Triangles {}]\n", indices.size());
  for (size_t i = 0; i < indices.size(); i += 3) {
    text += fmt::format("\t{}\t{}\n", i, fmt::join(indices.subspan(i, 3), " "));
  }
  Log::Info("{}", text);
}

void MeshOptimizer::Count(Vectors positions, Vectors normals, Indices srcIndices) {
  RequireMesh(positions, normals, srcIndices);
  std::unordered_set<PosNrm, PosNrmHash> places, pairs;
  for (size_t i = 0; i < positions.size(); ++i) {
    // The zero normal makes this set count bare positions: a cube with four vertices per face logs
    // 24 8 24.
    places.insert({positions[i], Vec3(0)});
    pairs.insert({positions[i], normals[i]});
  }
  Log::Info("Count: {} {} {}", positions.size(), places.size(), pairs.size());
}

}  // namespace Tavix
