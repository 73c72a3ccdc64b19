#include "engine/render/mesh.h"

void Mesh::RecalculateBounds() {
  bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
  for (const Vec3& position : positions) bounds.Enclose(position);
}
