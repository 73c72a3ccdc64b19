/*
 * Turns finished shapes into one indexed mesh. For each shape, Junctions first gathers the normals
 * of smooth faces by place; AppendShaded then walks the triangles, asks it for a normal at each
 * corner, and reuses or adds a vertex. The vertex lists run in parallel, so whether to fill uvs
 * and skin is settled once for all the shapes, before the first vertex is added.
 */
#include "engine/render/modelling/shading.h"

#include <map>

#include "engine/render/modelling/shape.h"

namespace {

/// The normals of the smooth faces that meet at each place. Going by place rather than by point hides the seams of
/// lathed and mirrored shapes.
class Junctions {
 public:
  explicit Junctions(const Shape& shape) {
    for (const Shape::Triangle& triangle : shape.triangles) {
      // Faceted triangles stay out, so they do not tilt the normals of smooth neighbours.
      if (triangle.creaseAngle <= 0) continue;
      const Vec3 normal = shape.FaceOf(triangle).normal;
      const auto corner = [&](int i) { return shape.points[triangle.corners[i % 3]].position; };
      for (int i = 0; i < 3; ++i) {
        const float cosine = Dot(Normalized(corner(i + 1) - corner(i)), Normalized(corner(i + 2) - corner(i)));
        // Weighting by corner angle makes the result independent of how a flat face is cut: a
        // square's corner counts 90 degrees, whole or as 45 + 45. The clamp keeps rounding from
        // handing acos a value beyond 1, which would give NaN.
        faces[PlaceOf(corner(i))].push_back({normal, std::acos(std::clamp(cosine, -1.0f, 1.0f))});
      }
    }
  }

  Vec3 NormalAt(Vec3 position, Vec3 faceNormal, float creaseAngle) const {
    if (creaseAngle <= 0) return faceNormal;
    const float minCosine = std::cos(creaseAngle * kDegToRad);
    Vec3 sum;
    // An unknown place throws here, so the position must be a corner of a smooth triangle of the
    // same shape.
    for (const Face& face : faces.at(PlaceOf(position))) {
      // At 70 degrees the limit is about 0.34: faces 45 degrees apart (0.71) blend, those of a
      // cube (0) do not.
      if (Dot(face.normal, faceNormal) >= minCosine) sum += face.normal * face.cornerAngle;
    }
    return Length(sum) > 1e-4f ? Normalized(sum) : faceNormal;
  }

 private:
  using Place = std::array<long, 3>;
  struct Face {
    Vec3 normal;
    float cornerAngle;
  };

  static Place PlaceOf(Vec3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

  std::map<Place, std::vector<Face>> faces;
};

/// The lists that only some meshes need.
struct Extras {
  bool uvs = false;
  bool skin = false;
};

Extras ExtrasOf(const std::deque<Shape>& shapes) {
  Extras extras;
  for (const Shape& shape : shapes) {
    for (const Shape::Point& point : shape.points) {
      extras.uvs |= point.uv != Vec2();
      extras.skin |= point.weights.bone != 0 || point.weights.otherBone != 0;
    }
  }
  return extras;
}

void AppendShaded(const Shape& shape, Extras extras, Mesh& mesh) {
  const Junctions junctions(shape);
  std::vector<std::vector<uint32_t>> verticesOfPoint(shape.points.size());

  const auto vertexFor = [&](uint32_t pointIndex, Vec3 normal, Color color) {
    for (const uint32_t vertex : verticesOfPoint[pointIndex]) {
      // Position, uv and weights belong to the point, so only colour and normal can differ. The
      // limit of 0.9999 lets normals less than a degree apart share a vertex.
      if (mesh.colors[vertex] == color && Dot(mesh.normals[vertex], normal) > 0.9999f) return vertex;
    }
    const Shape::Point& point = shape.points[pointIndex];
    mesh.positions.push_back(point.position);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(color);
    if (extras.uvs) mesh.uvs.push_back(point.uv);
    if (extras.skin) mesh.skin.push_back(point.weights);
    return verticesOfPoint[pointIndex].emplace_back(mesh.positions.size() - 1);
  };

  for (const Shape::Triangle& triangle : shape.triangles) {
    const Vec3 faceNormal = shape.FaceOf(triangle).normal;
    // A triangle without area has no normal to shade with.
    if (faceNormal == Vec3()) continue;
    for (int i = 0; i < 3; ++i) {
      const uint32_t point = triangle.corners[i];
      const Vec3 normal = junctions.NormalAt(shape.points[point].position, faceNormal, triangle.creaseAngle);
      mesh.indices.push_back(vertexFor(point, normal, triangle.colors[i]));
    }
  }
}

}  // namespace

Mesh Shaded(const std::deque<Shape>& shapes) {
  size_t corners = 0;
  for (const Shape& shape : shapes) corners += 3 * shape.triangles.size();

  // A cliff's lists take megabytes, and would take twice that if they grew by doubling.
  Mesh mesh;
  // Each corner adds one index and at most one vertex, so this count is enough.
  const auto reserve = [corners](auto&... lists) { (lists.reserve(corners), ...); };
  reserve(mesh.positions, mesh.normals, mesh.colors, mesh.indices);

  const Extras extras = ExtrasOf(shapes);
  for (const Shape& shape : shapes) AppendShaded(shape, extras, mesh);

  const auto shrink = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
  shrink(mesh.positions, mesh.normals, mesh.colors, mesh.uvs, mesh.skin, mesh.indices);
  mesh.RecalculateBounds();
  return mesh;
}
