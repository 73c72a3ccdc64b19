#include "engine/render/gl/geometry_store.h"

namespace {

constexpr size_t kPortionIndices = size_t{3} * 3000;

Vec4 PlaneThrough(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = Cross(b - a, c - a);
  return {normal, -Dot(normal, a)};
}

}  // namespace

void GeometryStore::Prepare(const DrawList& drawList) {
  list = &drawList;
  heldBackIndices = 0;
  meshes.ReleaseUnused();
  if (const SharedMesh ahead = UploadAhead::Next()) meshes.Get(ahead);
  generated.Upload(list->GeneratedVertices(), GL_STREAM_DRAW);
}

/// A CPU rasteriser's other threads idle until they are handed what has been set up, so they get it in portions.
void GeometryStore::Draw(const DrawItem& item, std::span<const uint32_t> indices) {
  while (!indices.empty()) {
    const std::span<const uint32_t> portion = indices.first(std::min(indices.size(), kPortionIndices));
    VerticesOf(item).Draw(portion);
    indices = indices.subspan(portion.size());
    heldBackIndices += portion.size();
    if (heldBackIndices < kPortionIndices) continue;
    glFlush();
    heldBackIndices = 0;
  }
}

void GeometryStore::DrawWhole(const DrawItem& item) {
  const IndexRange range = WholeRange(item);
  VerticesOf(item).Draw(ModelledIndices(item).subspan(range.first, range.count));
}

IndexRange GeometryStore::WholeRange(const DrawItem& item) {
  return item.mesh ? IndexRange{0, static_cast<uint32_t>(3 * (*item.mesh)->TriangleCount())} : item.generated;
}

std::span<const uint32_t> GeometryStore::ModelledIndices(const DrawItem& item) const {
  return item.mesh ? (*item.mesh)->indices : list->GeneratedIndices();
}

std::span<uint32_t> GeometryStore::PickFromWanted(const DrawItem& item) {
  if (wanted.empty()) return {};
  const Vec4 viewer = glm::inverse(item.toWorld) * Vec4(list->view.position, 1);
  // A flattened object has no inverse, and so no way to tell its front.
  const bool showsBacks = item.material->isTwoSided || !std::isfinite(viewer.x + viewer.y + viewer.z);

  picked.clear();
  const auto pick = [&](std::span<const uint32_t> indices, const auto& planeAt) {
    for (const auto& [distanceSquared, range] : wanted) {
      size_t end = picked.size();
      picked.resize(end + range.count);
      for (uint32_t i = range.first; i < range.first + range.count; i += 3) {
        std::copy_n(&indices[i], 3, &picked[end]);
        end += showsBacks || glm::dot(planeAt(i), viewer) > 0 ? 3 : 0;
      }
      picked.resize(end);
    }
  };
  if (IsChunked(item)) {
    const ChunkedMesh& mesh = meshes.Get(*item.mesh);
    pick(mesh.cut->indices, [&mesh](uint32_t i) { return mesh.cut->planes[i / 3]; });
  } else {
    const std::span<const uint32_t> indices = ModelledIndices(item);
    const auto corner = [&](uint32_t i) {
      return item.mesh ? (*item.mesh)->positions[indices[i]] : list->GeneratedVertices()[indices[i]].position;
    };
    pick(indices, [&](uint32_t i) { return PlaneThrough(corner(i), corner(i + 1), corner(i + 2)); });
  }
  return picked;
}

GeometryStore::ChunkedMesh::ChunkedMesh(const Mesh& mesh)
    : cut(mesh.chunks ? mesh.chunks : std::make_shared<const MeshChunks>(mesh)) {
  vertices.Upload(mesh);
}
