#include "engine/render/gl/geometry_store.h"

namespace {

constexpr size_t kPortionIndices = size_t{3} * 3000;
/// Each portion after the first is twice as large, up to this. Handing one over wakes every one of the rasteriser's
/// threads, and they start each on the picture's memory afresh.
constexpr size_t kLargestPortionIndices = size_t{3} * 12000;
/// The cosine of the angle to the sun below which a face of a solid is left out of its shadow: the solid's near side
/// lies well in front of such a face. Those about its outline stay, since there the depths of near and far faces round
/// alike, and either may show.
constexpr float kTurnedAway = -0.3f;

/// One bit for each side of the clip volume that the point lies beyond.
unsigned OutsideClipVolume(Vec4 clip) {
  return unsigned{clip.x < -clip.w} | unsigned{clip.x > clip.w} << 1 | unsigned{clip.y < -clip.w} << 2 |
         unsigned{clip.y > clip.w} << 3 | unsigned{clip.z < -clip.w} << 4 | unsigned{clip.z > clip.w} << 5;
}

Vec4 PlaneThrough(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = Cross(b - a, c - a);
  return {normal, -Dot(normal, a)};
}

}  // namespace

void GeometryStore::Prepare(const DrawList& drawList) {
  list = &drawList;
  heldBackIndices = 0;
  portionIndices = kPortionIndices;
  meshes.ReleaseUnused();
  if (const SharedMesh ahead = UploadAhead::Next()) meshes.Get(ahead);
  generated.Upload(list->GeneratedVertices(), GL_STREAM_DRAW);
}

/// A CPU rasteriser's other threads idle until they are handed what has been set up, so they get it in portions. The
/// first is small, so that they start soon; by the later ones they have work in hand, and the far chunks that come
/// last have many triangles for their pixels.
void GeometryStore::Draw(const DrawItem& item, std::span<const uint32_t> indices) {
  while (!indices.empty()) {
    const std::span<const uint32_t> portion = indices.first(std::min(indices.size(), kPortionIndices));
    VerticesOf(item).Draw(portion);
    indices = indices.subspan(portion.size());
    heldBackIndices += portion.size();
    if (heldBackIndices < portionIndices) continue;
    glFlush();
    heldBackIndices = 0;
    portionIndices = std::min(2 * portionIndices, kLargestPortionIndices);
  }
}

void GeometryStore::DrawWhole(const DrawItem& item) {
  const IndexRange range = WholeRange(item);
  VerticesOf(item).Draw(ModelledIndices(item).subspan(range.first, range.count));
}

void GeometryStore::DrawCasters(const DrawItem& item, Vec3 towardSun) {
  if (item.solidCasters == 0 || item.material->isTwoSided) return DrawWhole(item);
  const std::span<const uint32_t> casters = list->GeneratedIndices().subspan(item.casters.first, item.casters.count);
  const std::span<const Vertex> vertices = list->GeneratedVertices();
  casting.resize(casters.size());
  uint32_t* out = casting.data();
  for (size_t i = 0; i < item.solidCasters; i += 3) {
    const Vec3 a = vertices[casters[i]].position, b = vertices[casters[i + 1]].position;
    const Vec3 normal = Cross(b - a, vertices[casters[i + 2]].position - a);
    std::copy_n(&casters[i], 3, out);
    out += Dot(normal, towardSun) >= kTurnedAway * Length(normal) ? 3 : 0;
  }
  out = std::ranges::copy(casters.subspan(item.solidCasters), out).out;
  generated.Draw(std::span(casting.data(), out));
}

IndexRange GeometryStore::WholeRange(const DrawItem& item) {
  return item.mesh ? IndexRange{0, static_cast<uint32_t>(3 * (*item.mesh)->TriangleCount())} : item.generated;
}

std::span<const uint32_t> GeometryStore::ModelledIndices(const DrawItem& item) const {
  return item.mesh ? (*item.mesh)->indices : list->GeneratedIndices();
}

/// A CPU rasteriser sends a whole run of triangles down a far slower path, one by one, when a corner of any of them
/// lies out of sight and may need clipping. So the triangles of chunks at the edge of the picture are sorted: those
/// wholly out of it are left out, those wholly in it join the rest, and those across its edge come last, together.
std::span<uint32_t> GeometryStore::PickFromWanted(const DrawItem& item) {
  if (wanted.empty()) return {};
  const Vec4 viewer = glm::inverse(item.toWorld) * Vec4(list->view.position, 1);
  // A flattened object has no inverse, and so no way to tell its front.
  const bool showsBacks = item.material->isTwoSided || !std::isfinite(viewer.x + viewer.y + viewer.z);
  const Mat4 toClip = list->view.worldToClip * item.toWorld;

  size_t most = 0;
  for (const WantedChunk& chunk : wanted) most += chunk.range.count;
  // Grown only, so that picking does not clear what it is about to write.
  if (picked.size() < most) picked.resize(most);
  if (crossing.size() < most) crossing.resize(most);
  uint32_t* out = picked.data();
  uint32_t* across = crossing.data();
  const auto pick = [&](std::span<const uint32_t> indices, const auto& positionAt, const auto& planeAt) {
    const auto outside = [&](uint32_t i) { return OutsideClipVolume(toClip * Vec4(positionAt(indices[i]), 1)); };
    for (const WantedChunk& chunk : wanted) {
      const uint32_t end = chunk.range.first + chunk.range.count;
      if (!chunk.crossesEdge) {
        for (uint32_t i = chunk.range.first; i < end; i += 3) {
          std::copy_n(&indices[i], 3, out);
          out += showsBacks || glm::dot(planeAt(i), viewer) > 0 ? 3 : 0;
        }
        continue;
      }
      for (uint32_t i = chunk.range.first; i < end; i += 3) {
        if (!showsBacks && glm::dot(planeAt(i), viewer) <= 0) continue;
        const unsigned a = outside(i), b = outside(i + 1), c = outside(i + 2);
        if ((a & b & c) != 0) continue;
        uint32_t*& to = (a | b | c) != 0 ? across : out;
        to = std::copy_n(&indices[i], 3, to);
      }
    }
    out = std::copy(crossing.data(), across, out);
  };
  if (IsChunked(item)) {
    const ChunkedMesh& mesh = meshes.Get(*item.mesh);
    pick(
        mesh.cut->indices, [&](uint32_t vertex) { return (*item.mesh)->positions[vertex]; },
        [&mesh](uint32_t i) { return mesh.cut->planes[i / 3]; });
  } else {
    const std::span<const uint32_t> indices = ModelledIndices(item);
    const auto positionAt = [&](uint32_t vertex) {
      return item.mesh ? (*item.mesh)->positions[vertex] : list->GeneratedVertices()[vertex].position;
    };
    pick(indices, positionAt, [&](uint32_t i) {
      return PlaneThrough(positionAt(indices[i]), positionAt(indices[i + 1]), positionAt(indices[i + 2]));
    });
  }
  return {picked.data(), out};
}

GeometryStore::ChunkedMesh::ChunkedMesh(const Mesh& mesh)
    : cut(mesh.chunks ? mesh.chunks : std::make_shared<const MeshChunks>(mesh)) {
  vertices.Upload(mesh);
}
