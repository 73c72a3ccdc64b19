/*
 * Keeps a grid of the topmost surface and answers questions about it. Add breaks shapes into
 * triangles, AddTriangle writes them into the cells they cover, and the queries read those cells
 * through CellAt. Answers reflect only what has been added so far, and a place outside the square
 * reads the nearest edge cell.
 */
#include "content/cliffs/kit/relief.h"

namespace {

const std::array<Vec2, 6> kAround{{{1, 0}, {0.5f, 0.87f}, {-0.5f, 0.87f}, {-1, 0}, {-0.5f, -0.87f}, {0.5f, -0.87f}}};

Vec2 PlaceOf(Vec3 point) { return {point.x, point.z}; }

/// Clockwise from above, as the corners of a face that looks up are.
bool TurnsRight(Vec2 from, Vec2 to, Vec2 point) {
  // Points right on an edge count as inside, so triangles that share it leave no gap.
  return (to.y - from.y) * (point.x - from.x) >= (to.x - from.x) * (point.y - from.y);
}

}  // namespace

Relief::Relief(Vec2 corner, float width, float floor)
    : origin(corner), cellSize(width / kCells), cells(size_t{kCells} * kCells, Cell{floor, {}}) {}

void Relief::Add(const Shape& shape, bool isSoil) {
  for (const Shape::Triangle& triangle : shape.triangles) {
    const auto corner = [&](int i) { return shape.points[triangle.corners[i]].position; };
    AddTriangle(corner(0), corner(1), corner(2), isSoil);
  }
}

void Relief::AddTriangle(Vec3 a, Vec3 b, Vec3 c, bool isSoil) {
  const Vec3 normal = Cross(b - a, c - a);
  // Drops triangles that face down or stand upright, and keeps the division below away from zero.
  if (normal.y < 1e-5f) return;
  // Rise per metre in x and z: a normal of (-1, 1, 0) gives (1, 0), a slope of 45 degrees.
  const Vec2 slope = -PlaceOf(normal) / normal.y;
  const glm::ivec2 first = IndexOf(PlaceOf(glm::min(a, glm::min(b, c))));
  const glm::ivec2 last = IndexOf(PlaceOf(glm::max(a, glm::max(b, c))));
  // At 45 degrees or steeper a cell keeps no slope and is no soil.
  const bool isLevel = LengthSquared(slope) < 1;
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      const Vec2 place = MiddleOf({column, row});
      const auto isWithin = [place](Vec3 from, Vec3 to) { return TurnsRight(PlaceOf(from), PlaceOf(to), place); };
      if (!isWithin(a, b) || !isWithin(b, c) || !isWithin(c, a)) continue;
      Cell& cell = cells[row * kCells + column];
      const float height = a.y + Dot(slope, place - PlaceOf(a));
      // The whole cell is replaced, so a prop that lies over soil also takes the soil away.
      if (height > cell.height) cell = {height, isLevel ? slope : Vec2(), isSoil && isLevel};
    }
  }
}

const Relief::Cell& Relief::CellAt(Vec2 place) const {
  const glm::ivec2 index = IndexOf(place);
  return cells[index.y * kCells + index.x];
}

float Relief::HeightAt(Vec2 place) const {
  const Cell& cell = CellAt(place);
  // The clamp stops the slope from running on without end for places off the map.
  return cell.height + Dot(cell.slope, glm::clamp(place - MiddleOf(IndexOf(place)), -cellSize, cellSize));
}

bool Relief::IsFreeSoil(Vec2 place, float margin) const {
  const Cell& here = CellAt(place);
  return here.isSoil && std::ranges::all_of(kAround, [&](Vec2 direction) {
           const Cell& there = CellAt(place + direction * margin);
           // Tolerance grows with distance: at a margin of 1 m the heights may differ by 1 m.
           return there.isSoil && std::abs(there.height - here.height) < 0.4f + 0.6f * margin;
         });
}

float Relief::Openness(Vec3 point) const {
  float hidden = 0;
  for (const Vec2& direction : kAround) {
    float steepest = 0;
    for (const float steps : {1.5f, 4.0f, 10.0f}) {
      const float distance = steps * cellSize;
      steepest = std::max(steepest, (CellAt(PlaceOf(point) + direction * distance).height - point.y) / distance);
    }
    // Lower ground hides nothing, and a rise of 1.2 m per metre hides half of its direction.
    hidden += steepest / (steepest + 1.2f);
  }
  return 1 - hidden / kAround.size();
}
