/*
 * Builds shapes from a few primitives and turns them into one mesh. Closed solids mostly pass
 * through `Loft`, which joins rings of points and turns the result outward; round profiles pass
 * through `Lathe`, which bends the grid of `Surface` around Y. Shapes stay separate in a deque, so
 * references to earlier ones survive further additions, until `All` joins them or `Build` shades
 * them together.
 */
#include "engine/render/modelling/mesh_builder.h"

#include <stdexcept>

#include "engine/render/mesh_chunks.h"
#include "engine/render/modelling/shading.h"

namespace {

using Indices = std::vector<uint32_t>;

float Share(size_t index, size_t count) { return static_cast<float>(index) / static_cast<float>(count); }

/// Points of the unit circle, running from +X toward +Z.
Vec2 OnCircle(int index, int sides) {
  // The remainder makes the last point of a full turn equal the first one exactly, so a seam has
  // no gap.
  const float angle = kTau * Share(index % sides, sides);
  return {std::cos(angle), std::sin(angle)};
}

Indices AddPoints(Shape& shape, const std::vector<Vec3>& positions) {
  Indices indices;
  for (const Vec3& position : positions) indices.push_back(shape.AddPoint(position));
  return indices;
}

/// Joins two closed rings, either of which may be a single point.
void Bridge(Shape& shape, const Indices& lower, const Indices& upper) {
  if (lower.size() != upper.size() && lower.size() != 1 && upper.size() != 1) {
    throw std::invalid_argument("the rings of a loft differ in their number of points");
  }
  // The remainders close the rings and let a single point stand in for a whole ring. From one
  // point to five, the last quad takes lower 0, upper 4, upper 0 and lower 0, so two of its
  // corners are the same.
  for (size_t i = 0; i < std::max(lower.size(), upper.size()); ++i) {
    shape.AddQuad(lower[i % lower.size()], upper[i % upper.size()], upper[(i + 1) % upper.size()],
                  lower[(i + 1) % lower.size()]);
  }
}

bool IsInsideOut(const Shape& solid) {
  const Vec3 center = solid.Extent().Center();
  float volume = 0;
  for (const Shape::Triangle& triangle : solid.triangles) {
    const auto corner = [&](int i) { return solid.points[triangle.corners[i]].position - center; };
    // Adds up six times the signed volume of the tetrahedra between the centre and each triangle.
    // The sum is positive when the triangles of a closed solid face outward.
    volume += Dot(corner(0), Cross(corner(1), corner(2)));
  }
  return volume < 0;
}

/// Lays a texture over a flat shape of the given size, as seen from above.
Shape& MapFromAbove(Shape& shape, Vec2 size) {
  // The texture's v runs down from its top, hence the minus. On a disc of radius 2, the point at z
  // = 2 gets (0.5, 0), the middle of the top edge.
  for (Shape::Point& point : shape.points) point.uv = Vec2(point.position.x, -point.position.z) / size + 0.5f;
  return shape;
}

/// A lathe profile along a circle; latitude -90 is its bottom.
void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, float fromLatitude, float toLatitude, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float latitude = Lerp(fromLatitude, toLatitude, Share(step, steps));
    // The cosine of 90 degrees is not quite 0 in floating point. An exact 0 makes the points of a
    // pole coincide, which `Lathe` needs to find its empty faces.
    const float outward = std::abs(latitude) == 90 ? 0 : std::cos(latitude * kDegToRad);
    profile.push_back(center + radius * Vec2(outward, std::sin(latitude * kDegToRad)));
  }
}

template <class T>
T CatmullRom(T before, T from, T to, T after, float t) {
  // Passes through `from` at t = 0 and `to` at t = 1; the outer two only set the slopes.
  return from + 0.5f * t *
                    (to - before +
                     t * (2.0f * before - 5.0f * from + 4.0f * to - after + t * (3.0f * (from - to) + after - before)));
}

}  // namespace

// Solids

Shape& MeshBuilder::Box(Vec3 size) {
  return Extrude({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}, 1).Scale(size);
}

Shape& MeshBuilder::BevelledBox(Vec3 size, float bevel) {
  const Vec3 outer = size / 2.0f;
  // A bevel wider than half a side stops at the middle instead of crossing over to the other side.
  const Vec3 inner = glm::max(outer - bevel, 0.0f);
  const auto ring = [inner](float y, Vec3 reach) {
    return std::vector<Vec3>{{reach.x, y, inner.z},  {inner.x, y, reach.z},   {-inner.x, y, reach.z},
                             {-reach.x, y, inner.z}, {-reach.x, y, -inner.z}, {-inner.x, y, -reach.z},
                             {inner.x, y, -reach.z}, {reach.x, y, -inner.z}};
  };
  Shape& box =
      Loft({ring(-outer.y, inner), ring(-inner.y, outer), ring(inner.y, outer), ring(outer.y, inner)}, Ends::Open);
  // In the outermost rings the points coincide in pairs, so every second one is enough for a cap.
  // The top cap, from the ring that starts at 24, runs the other way round to face up.
  box.AddQuad(0, 2, 4, 6);
  box.AddQuad(30, 28, 26, 24);
  return box;
}

Shape& MeshBuilder::Sphere(float radius, int sides) {
  std::vector<Vec2> profile;
  AddArc(profile, {}, radius, -90, 90, std::max(sides / 2, 2));
  return Lathe(profile, sides);
}

Shape& MeshBuilder::Icosphere(float radius, int subdivisions) {
  const auto pentagon = [](float y, int turn) {
    std::vector<Vec3> ring;
    for (int i = 0; i < 5; ++i) {
      const Vec2 corner = 2.0f * OnCircle(2 * i + turn, 10);
      ring.emplace_back(corner.x, y, corner.y);
    }
    return ring;
  };
  // The corners of both pentagons lie at a distance of sqrt(2 * 2 + 1 * 1) from the origin, the
  // same as the poles, which makes all twenty faces equilateral.
  const float pole = std::sqrt(5.0f);
  Shape& sphere = Loft({{{0, -pole, 0}}, pentagon(-1, 1), pentagon(1, 0), {{0, pole, 0}}});
  // New points from the subdivision lie on the flat faces until they are pushed out to the radius.
  return sphere.Subdivide(subdivisions).Warp([radius](Vec3 p) { return Normalized(p) * radius; });
}

Shape& MeshBuilder::Cylinder(float radius, float height, int sides) {
  return Rod({0, -height / 2, 0}, {0, height / 2, 0}, radius, radius, sides);
}

Shape& MeshBuilder::Cone(float radius, float height, int sides) {
  return Rod({0, -height / 2, 0}, {0, height / 2, 0}, radius, 0, sides);
}

Shape& MeshBuilder::Torus(float radius, float thickness, int sides, int tubeSides) {
  std::vector<Vec2> profile;
  // Subtracting starts the profile at the inner rim, so the seam lies in the hole. For radius 1
  // and thickness 0.25 it runs from (0.75, 0) under the tube through (1, -0.25) to (1.25, 0) and
  // back over the top.
  for (int i = 0; i <= tubeSides; ++i) profile.push_back(Vec2(radius, 0) - thickness * OnCircle(i, tubeSides));
  return Lathe(profile, sides);
}

Shape& MeshBuilder::Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  return Tube({{from, fromRadius}, {to, toRadius}}, sides);
}

Shape& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  const int steps = std::max(sides / 4, 2);
  std::vector<Vec2> profile;
  AddArc(profile, {}, fromRadius, -90, 0, steps);
  // The two arcs are not joined by points of their own: the step from the end of one to the start
  // of the other is the straight side.
  AddArc(profile, {0, Distance(from, to)}, toRadius, 0, 90, steps);
  return Lathe(profile, sides).Aim(to - from).Move(from);
}

Shape& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
  Shape& shape = Surface(sides, static_cast<int>(profile.size()) - 1, [&](float u, float v) {
    // Turns the share back into the index it came from; rounding absorbs the error of the
    // division.
    const Vec2 point = profile[std::lround(v * static_cast<float>(profile.size() - 1))];
    const Vec2 around = OnCircle(static_cast<int>(std::lround(u * static_cast<float>(sides))), sides) * point.x;
    return Vec3(around.x, point.y, around.y);
  });
  // Where the radius is 0 a whole row of points coincides, and half of each quad there has no
  // area.
  return shape.RemoveFaces([](const Shape::Face& face) { return face.normal == Vec3(); });
}

Shape& MeshBuilder::Tube(const std::vector<Section>& sections, int sides, Vec3 side, Ends ends) {
  std::vector<std::vector<Vec3>> rings;
  for (size_t i = 0; i < sections.size(); ++i) {
    const Section& section = sections[i];
    // The mean of the directions from the previous centre and to the next one, so a ring halves
    // the angle of a bend. At either end one of the two is zero and the other decides alone.
    const Vec3 along = Normalized(Normalized(section.center - sections[i > 0 ? i - 1 : i].center) +
                                  Normalized(sections[std::min(i + 1, sections.size() - 1)].center - section.center));
    // Carrying the side on from ring to ring keeps the tube from twisting.
    side = Normalized(side - along * Dot(side, along));
    // Nothing is left of a side that ran along the tube, so any direction across it has to do.
    if (side == Vec3()) side = LookRotation(along) * kRight;
    const Vec3 across = Cross(side, along) * section.aspect;

    std::vector<Vec3>& ring = rings.emplace_back();
    // A section without a radius becomes a single point, which `Loft` joins as a tip.
    for (int k = 0; k < (section.radius > 0 ? sides : 1); ++k) {
      const Vec2 around = OnCircle(k, sides) * section.radius;
      ring.push_back(section.center + side * around.x + across * around.y);
    }
  }
  return Loft(rings, ends);
}

Shape& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends) {
  Shape& shape = Add();
  const Indices first = AddPoints(shape, rings.at(0));
  Indices last = first;
  for (size_t i = 1; i < rings.size(); ++i) {
    const Indices next = AddPoints(shape, rings[i]);
    Bridge(shape, last, next);
    last = next;
  }

  // Only a closed solid can tell which way it faces, so an open one has its ends for that long.
  const size_t skinTriangles = shape.triangles.size();
  shape.AddPolygon(first);
  // The last ring is reversed because the two ends face opposite ways.
  shape.AddPolygon({last.rbegin(), last.rend()});
  if (IsInsideOut(shape)) shape.Flip();
  // The ends were added last, so cutting the list back to the skin removes just them.
  if (ends == Ends::Open) shape.triangles.resize(skinTriangles);
  return shape;
}

Shape& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth) {
  std::vector<std::vector<Vec3>> rings(2);
  for (const Vec2& point : outline) {
    rings[0].emplace_back(point, -depth / 2);
    rings[1].emplace_back(point, depth / 2);
  }
  // The outline may run either way round, since `Loft` turns the solid outward.
  return Loft(rings);
}

// Sheets

Shape& MeshBuilder::Plane(Vec2 size, int columns, int rows) {
  return Surface(columns, rows, [size](float u, float v) { return Vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y); });
}

Shape& MeshBuilder::Disc(float radius, int sides) { return Ring(0, radius, sides); }

Shape& MeshBuilder::Ring(float innerRadius, float outerRadius, int sides) {
  // Listing the outer edge first makes the sheet face up. The u and v of the lathe, which run
  // around and inward, are replaced by a flat picture.
  return MapFromAbove(Lathe({{outerRadius, 0}, {innerRadius, 0}}, sides), Vec2(2 * outerRadius));
}

Shape& MeshBuilder::Polygon(const std::vector<Vec3>& outline) {
  Shape& shape = Add();
  shape.AddPolygon(AddPoints(shape, outline));
  return shape;
}

Shape& MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(float, float)>& pointAt) {
  Shape& shape = Add();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 at{Share(column, columns), Share(row, rows)};
      const uint32_t point = shape.AddPoint(pointAt(at.x, at.y), {at.x, 1 - at.y});
      // The same column one row down. With two columns, point 4 has point 1 below it and completes
      // the quad 0, 3, 4, 1. In the first row the subtraction wraps around, but the result is not
      // used there.
      const uint32_t below = point - (columns + 1);
      if (row > 0 && column > 0) shape.AddQuad(below - 1, point - 1, point, below);
    }
  }
  return shape;
}

// Assembling

Shape& MeshBuilder::Add(Shape shape) { return shapes.emplace_back(std::move(shape)); }

// The copy is complete before it is added, so a builder can even be added to itself.
Shape& MeshBuilder::Add(const MeshBuilder& model) { return Add(model.Joined()); }

Shape& MeshBuilder::All() {
  // A lone shape is returned as it is, and references to it stay good.
  if (shapes.size() == 1) return shapes.front();
  Shape all = Joined();
  shapes.clear();
  return Add(std::move(all));
}

SharedMesh MeshBuilder::Build() const {
  Mesh mesh = Shaded(shapes);
  if (mesh.TriangleCount() >= MeshChunks::kWorthCuttingAhead) {
    // Only scenery is this large, and its looks take megabytes that the graphics card holds as well.
    mesh.keepsOnlyShape = mesh.skin.empty();
    // Renumbering moves the vertices, so it has to happen before the mesh is shared as constant.
    mesh.chunks =
        std::make_shared<const MeshChunks>(mesh.keepsOnlyShape ? MeshChunks::Renumbering(mesh) : MeshChunks(mesh));
  }
  return std::make_shared<const Mesh>(std::move(mesh));
}

Shape MeshBuilder::Joined() const {
  size_t points = 0, triangles = 0;
  for (const Shape& shape : shapes) {
    points += shape.points.size();
    triangles += shape.triangles.size();
  }
  Shape all;
  all.points.reserve(points);
  all.triangles.reserve(triangles);
  for (const Shape& shape : shapes) all.Append(shape);
  return all;
}

std::vector<Vec3> Ellipse(Vec3 center, Vec2 radii, int sides) {
  std::vector<Vec3> ring;
  // The first point is not repeated at the end, because `Loft` closes its rings itself.
  for (int i = 0; i < sides; ++i) {
    const Vec2 around = OnCircle(i, sides) * radii;
    ring.push_back(center + Vec3(around.x, 0, around.y));
  }
  return ring;
}

std::vector<MeshBuilder::Section> Rounded(const std::vector<MeshBuilder::Section>& sections, int steps) {
  if (sections.empty()) return {};
  const int last = static_cast<int>(sections.size()) - 1;
  std::vector<MeshBuilder::Section> curve;
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < steps; ++step) {
      const auto blend = [&](auto field) {
        // Beyond either end the end section is repeated, so the curve needs no extra sections
        // there.
        const auto at = [&](int index) { return sections[std::clamp(index, 0, last)].*field; };
        return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), Share(step, steps));
      };
      using Section = MeshBuilder::Section;
      // The curve can swing past its sections: halfway through radii 1, 0, 0, 1 it reaches -0.125,
      // which is held at 0.
      curve.push_back({blend(&Section::center), std::max(blend(&Section::radius), 0.0f), blend(&Section::aspect)});
    }
  }
  // Each stretch stops short of its end, where the next one starts, so the last section is still
  // due. Four sections in 3 steps give 3 * 3 + 1 = 10.
  curve.push_back(sections.back());
  return curve;
}
