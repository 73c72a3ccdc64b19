/*
 * Builds rock columns from a fixed table and from seeded random sizes, then examines their
 * triangles. ColumnOf turns a crag into a shape for the tests. For the skin, EdgesOf finds cracks
 * by counting the triangles at each edge, while Layers counts faces over a grid and IsWithin says
 * where the foot's outline expects one. The other two tests look at the facets near a top's middle
 * and at the rock under the plank.
 */
#include "content/cliffs/kit/geology.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/format.h"
#include "engine/core/random.h"

namespace {

constexpr Palette kPalette{
    .strata{Color::Hex(0xF9C484), Color::Hex(0xF0A86A), Color::Hex(0xFDD69E), Color::Hex(0xEA9A62)},
    .ledge = Color::Hex(0xFDE2B0),
    .turf{Color::Hex(0x4CB03C), Color::Hex(0x9AD44A)},
    .laterTurf{Color::Hex(0x3CA848), Color::Hex(0xB0D850)},
    .stain = Color::Hex(0xA07C58),
    .shade = Color::Hex(0xC498A8),
    .sea{Color::Hex(0x62F0D6), Color::Hex(0x12C0D0), Color::Hex(0x0880C4), kWhite.WithAlpha(0.4f)},
};
constexpr float kSea = -33;

struct Top {
  std::string name;
  Crag crag;
  float widestFacet;  ///< Metres, along any side of a triangle in its middle; 0 where a few wide ones will do.
};

const std::vector<Top> kTops{
    {"the spur under the stand", {{0, -0.22f, -2.7f}, {1.9f, 2}, 0.018f}, 1.4f},
    {"a small crag beside it", {{3, -6, -1.4f}, {1.2f, 1.5f}, 0.02f}, 1.4f},
    {"a long top behind it", {{0, -18, -13}, {28, 9}}, 2.8f},
    {"bare rock at the foot", {{-6, kSea + 4, 6}, {4, 3}, 0.1f, true}, 4},
    {"a far headland", {{22, kSea + 5, 66}, {9, 8}, 0.2f}, 0},
};

Shape ColumnOf(const Crag& crag, float sea = kSea) {
  return Geology(kPalette, sea, sea - 3, Visit::First).Column(crag);
}

/// The table's tops, and tops of every shape that the camera can come close to.
std::vector<std::pair<std::string, Shape>> Columns() {
  std::vector<std::pair<std::string, Shape>> columns;
  for (const Top& top : kTops) columns.emplace_back(top.name, ColumnOf(top.crag));
  // The fixed seed repeats the same columns from run to run. An added draw changes the columns
  // after it.
  RandomStream random(5);
  for (int i = 0; i < 40; ++i) {
    const float sea = -random.Range(2.0f, 150.0f);
    const float narrowest = random.Range(1.1f, 14.0f);
    // Either axis may be the long one, up to 3.5 times the narrow one.
    const Vec2 radii = random.Value() < 0.5f ? Vec2(narrowest * random.Range(1.0f, 3.5f), narrowest)
                                             : Vec2(narrowest, narrowest * random.Range(1.0f, 3.5f));
    // Keeps the top at least 1 above the sea and at most 25 below zero. Over a sea at -2 the limit
    // is min(2 - 1, 25) = 1, so the top lies between -1 and -0.2.
    const Vec3 top(random.Range(-20.0f, 20.0f), -random.Range(0.2f, std::min(-sea - 1, 25.0f)),
                   random.Range(-20.0f, 20.0f));
    const Crag crag{top, radii, random.Range(0.0f, 0.2f), random.Value() < 0.2f};
    const std::string name = fmt::format("a top at {:.1f} of {:.1f} over the sea at {:.0f}", top, radii, sea);
    columns.emplace_back(name, ColumnOf(crag, sea));
  }
  return columns;
}

using Corner = std::tuple<float, float, float>;
using Edge = std::pair<Corner, Corner>;

/// How many triangles have each edge, which they share by position.
std::map<Edge, int> EdgesOf(const Shape& shape) {
  const auto at = [&](uint32_t corner) {
    const Vec3 p = shape.points[corner].position;
    return Corner(p.x, p.y, p.z);
  };
  std::map<Edge, int> edges;
  for (const Shape::Triangle& triangle : shape.triangles) {
    // Sorting the two ends makes A to B and B to A one key. std::minmax returns references to
    // temporaries here, so its result must be copied into the key within this statement.
    for (int i = 0; i < 3; ++i) ++edges[std::minmax(at(triangle.corners[i]), at(triangle.corners[(i + 1) % 3]))];
  }
  return edges;
}

/// Whether a point of the map lies inside the outline that these edges make.
bool IsWithin(const std::vector<Edge>& outline, Vec2 place) {
  bool isWithin = false;
  for (const auto& [from, to] : outline) {
    const Vec2 a(std::get<0>(from), std::get<2>(from));
    const Vec2 b(std::get<0>(to), std::get<2>(to));
    // Counts the edges crossed on the way towards larger x; an odd number means inside. In a
    // square from (0, 0) to (4, 4), the place (1, 2) crosses the side at x = 4 but not the one at
    // x = 0. Level edges fail the first test, which also keeps the division from being by zero.
    if ((a.y > place.y) != (b.y > place.y) && place.x < a.x + (place.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      isWithin = !isWithin;
    }
  }
  return isWithin;
}

/// Points of the map on a grid, and at each the faces above it that look up, less those that look down.
struct Layers {
  Vec2 origin;
  float spacing;
  glm::ivec2 count;
  std::vector<int> layers;

  Layers(const Shape& shape, float gridSpacing) : spacing(gridSpacing) {
    const Bounds extent = shape.Extent();
    origin = Vec2(extent.min.x, extent.min.z) + Vec2(0.37f, 0.61f) * spacing;  // Off the corners' own grid.
    count = glm::ivec2(Vec2(extent.Size().x, extent.Size().z) / spacing) + 1;
    layers.resize(static_cast<size_t>(count.x * count.y));
    for (const Shape::Triangle& triangle : shape.triangles) Add(shape, triangle);
  }

  Vec2 PlaceOf(int column, int row) const { return origin + Vec2(column, row) * spacing; }
  int At(int column, int row) const { return layers[static_cast<size_t>(row * count.x + column)]; }

 private:
  void Add(const Shape& shape, const Shape::Triangle& triangle) {
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i) {
      const Vec3 p = shape.points[triangle.corners[i]].position;
      corners[i] = {p.x, p.z};
    }
    const float up = shape.FaceOf(triangle).normal.y;
    // An upright face covers no area on the map.
    if (up == 0) return;
    // Limits the search to the grid places around the triangle, clamped to the array's bounds.
    const glm::ivec2 first =
        glm::max(glm::ivec2((glm::min(corners[0], glm::min(corners[1], corners[2])) - origin) / spacing), 0);
    const glm::ivec2 last = glm::min(
        glm::ivec2((glm::max(corners[0], glm::max(corners[1], corners[2])) - origin) / spacing) + 1, count - 1);
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) {
        const Vec2 place = PlaceOf(column, row);
        const auto side = [&](int i) {
          const Vec2 from = corners[i];
          const Vec2 to = corners[(i + 1) % 3];
          // The sign tells on which side of the edge the place lies. Inside, the three signs
          // agree, and they are positive or negative by the triangle's winding, so faces that look
          // down are found too.
          return (to.x - from.x) * (place.y - from.y) - (to.y - from.y) * (place.x - from.x);
        };
        const bool isInside =
            (side(0) > 0 && side(1) > 0 && side(2) > 0) || (side(0) < 0 && side(1) < 0 && side(2) < 0);
        // Under an overhang the sum stays right: up, down, up gives 1 - 1 + 1 = 1.
        if (isInside) layers[static_cast<size_t>(row * count.x + column)] += up > 0 ? 1 : -1;
      }
    }
  }
};

// A crack lets the water show through the ground, and a fold stands a facet on end.
TEST(GeologyTest, AColumnIsOneClosedSkinFromItsTopDownToItsOpenFoot) {
  for (const auto& [name, column] : Columns()) {
    const std::map<Edge, int> edges = EdgesOf(column);
    const Bounds extent = column.Extent();
    std::vector<Edge> foot;
    for (const auto& [edge, uses] : edges) {
      // The comparison is exact, so the foot's corners must share one lowest height. Its edges
      // border one triangle and the others two; a crack would show as 1 higher up.
      const bool isAtFoot = std::get<1>(edge.first) == extent.min.y && std::get<1>(edge.second) == extent.min.y;
      ASSERT_EQ(uses, isAtFoot ? 1 : 2) << name << ": an edge at the height " << std::get<1>(edge.first);
      if (isAtFoot) foot.push_back(edge);
    }

    // Sixty steps across the narrower side, but none finer than 0.07: a side of 12 gives 0.2, and
    // a side of 3 gives 0.07 instead of 0.05.
    const Layers layers(column, std::max(0.07f, std::min(extent.Size().x, extent.Size().z) / 60));
    for (int row = 0; row < layers.count.y; ++row) {
      for (int column = 0; column < layers.count.x; ++column) {
        const Vec2 place = layers.PlaceOf(column, row);
        ASSERT_EQ(layers.At(column, row), IsWithin(foot, place) ? 1 : 0)
            << name << ": at " << fmt::format("{:.2f}", place);
      }
    }
  }
}

TEST(GeologyTest, ATopThatACameraComesCloseToIsFinelyFaceted) {
  for (const auto& [name, crag, widestFacet] : kTops) {
    const Shape column = ColumnOf(crag);
    int facets = 0;
    for (const Shape::Triangle& triangle : column.triangles) {
      const Vec3 center = column.FaceOf(triangle).center;
      // Dividing by the radii turns the oval into a unit circle: 14 along a radius of 28 is 0.5.
      const Vec2 fromMiddle = Vec2(center.x - crag.top.x, center.z - crag.top.z) / crag.radii;
      if (Length(fromMiddle) > 0.6f || center.y < crag.top.y - 1) continue;  // Well inside its ragged rim.
      // A normal with y = 0.7 belongs to a slope of about 45 degrees.
      EXPECT_GT(column.FaceOf(triangle).normal.y, 0.7f)
          << name << ": a steep facet at " << fmt::format("{:.2f}", center);
      ++facets;
      for (int i = 0; i < 3 && widestFacet > 0; ++i) {
        const float side = Distance(column.points[triangle.corners[i]].position,
                                    column.points[triangle.corners[(i + 1) % 3]].position);
        ASSERT_LT(side, widestFacet) << name << ": a wide facet at " << fmt::format("{:.2f}", center);
      }
    }
    if (widestFacet == 0) {
      EXPECT_LT(facets, 100) << name << " costs more than it shows from so far";
    }
  }
}

TEST(GeologyTest, TheGroundUnderTheStandsPlankStaysLevel) {
  // The spur must stay first in the table.
  const Crag& spur = kTops[0].crag;
  const Shape column = ColumnOf(spur);
  int under = 0;
  for (const Shape::Point& point : column.points) {
    const Vec3 p = point.position;
    if (std::abs(p.x) > 0.8f || p.z < -3.6f || p.z > 0.4f) continue;
    ++under;
    EXPECT_LE(p.y, spur.top.y + 1e-4f) << "the rock would pierce the plank at " << fmt::format("{:.2f}", p);
  }
  // Without points in this window the loop above would pass without checking anything.
  EXPECT_GT(under, 10);
}

}  // namespace
