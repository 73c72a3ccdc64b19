#include "engine/render/mesh.h"

void Mesh::RecalculateBounds() {
  bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
  for (const Vec3& position : positions) bounds.Enclose(position);
}

void UploadAhead::Add(const SharedMesh& mesh) {
  if (mesh) waiting->push_back(mesh);
}

SharedMesh UploadAhead::Next() {
  while (!waiting->empty()) {
    SharedMesh mesh = waiting->front().lock();
    waiting->pop_front();
    if (mesh) return mesh;
  }
  return nullptr;
}
