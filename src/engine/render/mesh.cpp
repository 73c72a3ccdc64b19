/*
 * Measures meshes, drops their looks after upload, and keeps two waiting lines for what is drawn
 * soon. Foreseen scenery is held back until no live mesh waits for upload.
 */
#include "engine/render/mesh.h"

void Mesh::RecalculateBounds() {
  // Starting from the first position, not from an empty box, keeps the origin out of the bounds of
  // a mesh that lies elsewhere.
  bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
  for (const Vec3& position : positions) bounds.Enclose(position);
}

void Mesh::OnUploaded() const {
  if (!keepsOnlyShape) return;
  normals = {};
  colors = {};
  uvs = {};
}

/// Play that draws few pictures, or none, would otherwise gather the remains of every cliff that was skipped.
void UploadAhead::Add(const SharedMesh& mesh) {
  std::erase_if(*waiting, [](const std::weak_ptr<const Mesh>& waiter) { return waiter.expired(); });
  if (mesh) waiting->push_back(mesh);
}

bool UploadAhead::IsEmpty() {
  return std::ranges::all_of(*waiting, [](const std::weak_ptr<const Mesh>& waiter) { return waiter.expired(); });
}

void SceneryAhead::Foresee(Coming scenery) { *waiting = std::move(scenery); }

SceneryAhead::Coming SceneryAhead::Take() {
  // What waits is left in place here, so a later call can still take it.
  if (waiting->pieces.empty() || !UploadAhead::IsEmpty()) return {};
  return std::exchange(*waiting, {});
}

SharedMesh UploadAhead::Next() {
  while (!waiting->empty()) {
    SharedMesh mesh = waiting->front().lock();
    waiting->pop_front();
    if (mesh) return mesh;
  }
  return nullptr;
}
