/*
 * Edits a model part held as a list of points and a list of triangles that index them. Sculpting
 * moves points or rewrites triangles, painting writes colours per triangle corner, and skinning
 * writes weights per point. No normals are stored: FaceOf works them out from the current
 * positions, so painters and filters see the effect of earlier steps and the order of calls
 * matters.
 */
#include "engine/render/modelling/shape.h"

#include <limits>
#include <map>
#include <utility>

#include "engine/render/modelling/noise.h"

namespace {

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 along = to - from;
  return Distance(point, Lerp(from, to, Dot(point - from, along) / std::max(LengthSquared(along), 1e-12f)));
}

/// Weights for a point near `joints[index]`, which blend across the plane that halves the bend there.
BoneWeights WeighAcrossJoint(Vec3 point, const std::vector<Shape::Joint>& joints, size_t index, float blendDistance) {
  const Vec3 joint = joints[index].position;
  Vec3 onward = Normalized(joint - joints[index - 1].position);
  // The sum of the two unit directions is the normal of the plane that halves the bend. The last
  // joint has no next bone, so its plane stands square to the bone before it.
  if (index + 1 < joints.size()) onward = Normalized(onward + Normalized(joints[index + 1].position - joint));
  const float past = Dot(point - joint, onward);
  // Before smoothing this is 0 at blendDistance short of the plane, 0.5 on it and 1 at
  // blendDistance past it.
  const float share = SmoothStep(0.5f + past / std::max(2 * blendDistance, 1e-6f));
  return {joints[index - 1].bone, joints[index].bone, share};
}

/// Twice the area of an outline, pointing out of its front.
Vec3 AreaVector(const Shape& shape, const std::vector<uint32_t>& outline) {
  const auto at = [&](size_t i) { return shape.points[outline[i]].position; };
  Vec3 area;
  // Fans out from the first point. Where the outline is concave, some of these triangles turn the
  // other way and their areas subtract, so the sum still points out of the front.
  for (size_t i = 2; i < outline.size(); ++i) area += Cross(at(i - 1) - at(0), at(i) - at(0));
  return area;
}

/// Whether the corner is convex and its triangle holds no other point of the outline.
bool IsEar(const Shape& shape, const std::vector<uint32_t>& outline, std::array<uint32_t, 3> corner, Vec3 normal) {
  const auto turn = [&](uint32_t from, uint32_t to, uint32_t point) {
    const Vec3 origin = shape.points[from].position;
    return Dot(Cross(shape.points[to].position - origin, shape.points[point].position - origin), normal);
  };
  const auto [a, b, c] = corner;
  const auto isInside = [&, a = a, b = b, c = c](uint32_t p) {
    // Points on an edge count as inside, so a triangle that merely touches another point of the
    // outline is no ear.
    return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
  };
  return turn(a, b, c) > 0 && std::ranges::none_of(outline, isInside);
}

}  // namespace

// Placing and sculpting

Shape& Shape::Transform(const Mat4& matrix) {
  for (Point& point : points) point.position = matrix * Vec4(point.position, 1);
  // A mirroring matrix reverses the winding, and Flip turns the fronts outward again. Two negative
  // scale factors cancel out and need no flip.
  return glm::determinant(matrix) < 0 ? Flip() : *this;
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& move) {
  for (Point& point : points) point.position = move(point.position);
  return *this;
}

Shape& Shape::Jitter(Vec3 distances, uint32_t seed) {
  return Warp([=](Vec3 p) {
    // Three seeds per call keep the axes independent: seed 1 uses 3, 4 and 5, while seed 0 uses 0,
    // 1 and 2.
    return p + distances * Vec3(Scatter(p, seed * 3), Scatter(p, seed * 3 + 1), Scatter(p, seed * 3 + 2));
  });
}

Shape& Shape::Taper(float bottomScale, float topScale) {
  // The extent is taken before any point moves. With scales 1 and 0.5, a point at half height has
  // its x and z multiplied by 0.75.
  return Warp([=, extent = Extent()](Vec3 p) {
    return WithY(p * Lerp(bottomScale, topScale, InverseLerp(extent.min.y, extent.max.y, p.y)), p.y);
  });
}

Shape& Shape::Subdivide(int times) {
  if (times <= 0) return *this;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
  const auto midpoint = [&](uint32_t a, uint32_t b) {
    // Sorting the pair lets both triangles at an edge find the same midpoint, so the surface stays
    // joined.
    const auto [entry, isNew] = midpoints.try_emplace(std::minmax(a, b), static_cast<uint32_t>(points.size()));
    if (isNew) {
      // Position and uv are averaged, but the weights are those of one end, so weights that follow
      // the place need a Bind after the split.
      points.push_back({Lerp(points[a].position, points[b].position, 0.5f), Lerp(points[a].uv, points[b].uv, 0.5f),
                        points[a].weights});
    }
    return entry->second;
  };
  // The old list is taken out first, because the loop adds to triangles as it goes.
  for (const Triangle& whole : std::exchange(triangles, {})) {
    Triangle middle = whole;
    for (int i = 0; i < 3; ++i) {
      middle.corners[i] = midpoint(whole.corners[i], whole.corners[(i + 1) % 3]);
      middle.colors[i] = Lerp(whole.colors[i], whole.colors[(i + 1) % 3], 0.5f);
    }
    for (int i = 0; i < 3; ++i) {
      const int before = (i + 2) % 3;
      // Corner 0 gets the triangle of itself, midpoint 0-1 and midpoint 2-0, which keeps the
      // winding.
      triangles.push_back({{whole.corners[i], middle.corners[i], middle.corners[before]},
                           {whole.colors[i], middle.colors[i], middle.colors[before]},
                           whole.creaseAngle});
    }
    triangles.push_back(middle);
  }
  return Subdivide(times - 1);
}

Shape& Shape::RemoveFaces(const std::function<bool(const Face&)>& isUnwanted) {
  // The points stay, so the indices of the remaining triangles hold, but Extent and Gradient still
  // count them.
  std::erase_if(triangles, [&](const Triangle& triangle) { return isUnwanted(FaceOf(triangle)); });
  return *this;
}

Shape& Shape::Smooth(float creaseAngle) {
  for (Triangle& triangle : triangles) triangle.creaseAngle = creaseAngle;
  return *this;
}

Shape& Shape::Flip() {
  for (Triangle& triangle : triangles) {
    std::swap(triangle.corners[1], triangle.corners[2]);
    std::swap(triangle.colors[1], triangle.colors[2]);
  }
  return *this;
}

// A face and its back have normals whose dot product is -1, so at the default 70 degrees the
// crease test keeps their shading apart although they share places.
Shape& Shape::TwoSided() { return Append(Shape(*this).Flip()); }

Shape& Shape::MirrorX(const std::function<int(int)>& mirrorBone) {
  Shape reflection = *this;
  if (mirrorBone) {
    for (Point& point : reflection.points) {
      point.weights.bone = mirrorBone(point.weights.bone);
      point.weights.otherBone = mirrorBone(point.weights.otherBone);
    }
  }
  return Append(reflection.Scale(-1, 1, 1));
}

Shape& Shape::Append(const Shape& other) {
  // A vector may not insert its own range into itself, so appending a shape to itself goes through
  // a copy.
  if (&other == this) return Append(Shape(other));
  const auto offset = static_cast<uint32_t>(points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  for (Triangle triangle : other.triangles) {
    for (uint32_t& corner : triangle.corners) corner += offset;
    triangles.push_back(triangle);
  }
  return *this;
}

// Painting

Shape& Shape::Paint(Color color) {
  for (Triangle& triangle : triangles) triangle.colors.fill(color);
  return *this;
}

Shape& Shape::PaintFaces(const std::function<Color(const Face&)>& paint) {
  for (Triangle& triangle : triangles) triangle.colors.fill(paint(FaceOf(triangle)));
  return *this;
}

Shape& Shape::PaintPoints(const std::function<Color(Vec3)>& paint) {
  for (Triangle& triangle : triangles) {
    for (int i = 0; i < 3; ++i) triangle.colors[i] = paint(points[triangle.corners[i]].position);
  }
  return *this;
}

Shape& Shape::Gradient(Color from, Color to, Vec3 direction) {
  float first = std::numeric_limits<float>::max();
  float last = -first;
  for (const Point& point : points) {
    first = std::min(first, Dot(point.position, direction));
    last = std::max(last, Dot(point.position, direction));
  }
  // Both ends are measured with the same dot product, so the direction need not have unit length.
  return PaintPoints([=](Vec3 p) { return Lerp(from, to, InverseLerp(first, last, Dot(p, direction))); });
}

Shape& Shape::Speckle(float amount, uint32_t seed) {
  for (Triangle& triangle : triangles) {
    // One value per face, so its corners change together: an amount of 0.1 gives a brightness
    // between 0.9 and 1.1.
    const float brightness = 1 + amount * Scatter(FaceOf(triangle).center, seed);
    for (Color& color : triangle.colors) color = color.Shaded(brightness);
  }
  return *this;
}

// Skinning

Shape& Shape::Bind(int bone) {
  // With the same bone in both places, the share between them makes no difference.
  return Bind([bone](Vec3) { return BoneWeights{bone, bone}; });
}

Shape& Shape::Bind(const std::function<BoneWeights(Vec3)>& weigh) {
  for (Point& point : points) point.weights = weigh(point.position);
  return *this;
}

Shape& Shape::BindChain(const std::vector<Joint>& joints, float blendDistance) {
  if (joints.size() < 2) return Bind(joints.at(0).bone);
  return Bind([&](Vec3 point) {
    const auto distanceToBone = [&](size_t i) {
      return DistanceToSegment(point, joints[i].position, joints[i + 1].position);
    };
    size_t nearest = 0;
    for (size_t i = 1; i + 1 < joints.size(); ++i) {
      if (distanceToBone(i) < distanceToBone(nearest)) nearest = i;
    }
    // The nearest bone is blended at its closer joint: a point 0.2 from joint 1 and 0.8 from joint
    // 2 is weighed at joint 1. The chain's first joint has no bone before it, so the index passed
    // on is at least 1, as WeighAcrossJoint needs.
    const bool isNearItsStart =
        nearest > 0 && Distance(point, joints[nearest].position) < Distance(point, joints[nearest + 1].position);
    return WeighAcrossJoint(point, joints, isNearItsStart ? nearest : nearest + 1, blendDistance);
  });
}

// By hand

uint32_t Shape::AddPoint(Vec3 position, Vec2 uv) {
  points.push_back({position, uv});
  return static_cast<uint32_t>(points.size() - 1);
}

void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // Triangles that repeat an index are dropped, so a quad with two neighbouring corners the same
  // becomes one triangle.
  if (a != b && b != c && c != a) triangles.push_back({{a, b, c}});
}

void Shape::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// Cuts off ears until two corners are left, so five corners give three triangles. The normal is
// taken once from the whole outline, so what counts as convex stays the same while the rest
// shrinks.
void Shape::AddPolygon(const std::vector<uint32_t>& outline) {
  const Vec3 normal = AreaVector(*this, outline);
  std::vector<uint32_t> rest = outline;
  const auto cornerAt = [&rest](size_t i) {
    return std::array{rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]};
  };
  while (rest.size() >= 3) {
    // An outline that crosses itself may have no ear; cutting its last corner still ends the loop.
    size_t ear = 0;
    while (ear + 1 < rest.size() && !IsEar(*this, rest, cornerAt(ear), normal)) ++ear;
    const auto [a, b, c] = cornerAt(ear);
    AddTriangle(a, b, c);
    rest.erase(rest.begin() + static_cast<ptrdiff_t>(ear));
  }
}

Shape::Face Shape::FaceOf(const Triangle& triangle) const {
  const Vec3 a = points[triangle.corners[0]].position;
  const Vec3 b = points[triangle.corners[1]].position;
  const Vec3 c = points[triangle.corners[2]].position;
  const Vec3 area = Cross(b - a, c - a);
  // Without area the normal is zero, which AppendShaded takes as the sign to skip the triangle.
  return {(a + b + c) / 3.0f, Length(area) > 0 ? area / Length(area) : Vec3(), triangle.colors[0]};
}

Bounds Shape::Extent() const {
  if (points.empty()) return {};
  Bounds extent{points[0].position, points[0].position};
  for (const Point& point : points) extent.Enclose(point.position);
  return extent;
}
