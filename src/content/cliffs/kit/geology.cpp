/*
 * Builds rock formations as meshes, mostly by stacking rings of points, lofting a skin over them
 * and painting it by height and steepness. The constructor fixes the seams between layers once,
 * and columns take their steps from them through LayerAt and Outline, while RockColor finds its
 * stratum by the same seams. Each formation first advances the shared seed, so the same calls in
 * the same order give the same place, and a formation added in between reshapes those after it.
 * Columns also record their ledges as they are built.
 */
#include "content/cliffs/kit/geology.h"

#include <algorithm>

#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/modelling/noise.h"

namespace {

constexpr float kSkyline = 14;         // No rock is higher.
constexpr float kClearDepth = 6;       // How far one sees into the water from above.
constexpr float kBedDepth = 34;        // And from within.
constexpr float kLevelSlope = 0.7f;    // The least upward share of the normal of a ledge.
constexpr float kCloseReach = 45;      // Metres from the stand to the nearest point of a top that a dive can reach.
constexpr float kTurfSpeckle = 0.06f;  // How much the brightness of the facets of such a top varies.
constexpr float kLeastLedge = 0.1f;    // Metres that a layer juts out beyond the one above, where a body may lie.

/// The width of a facet that looks as fine from the stand as any other.
float FacetSize(Vec3 place) { return std::clamp(0.25f + 0.045f * Length(place), 0.55f, 4.5f); }

// Seams lie 2.9 metres apart at a height of -40 and 5.6 at -100, before scatter.
float LayerThickness(float height) { return 1.1f + 0.045f * std::abs(height); }

/// A point of a square with very round corners, 1 from its middle to its sides.
Vec2 OnRoundedSquare(float angle) {
  // Dividing by the 2.6-norm puts a corner at 45 degrees about 1.08 from the middle, between the 1
  // of a circle and the 1.41 of a square.
  const Vec2 around{std::cos(angle), std::sin(angle)};
  return around / std::pow(std::pow(std::abs(around.x), 2.6f) + std::pow(std::abs(around.y), 2.6f), 1 / 2.6f);
}

float Narrowest(Vec2 radii) { return std::min(radii.x, radii.y); }

Vec3 OnGround(Vec2 place, float height) { return {place.x, height, place.y}; }

/// The part of a crag's top that lies nearest to the stand.
Vec3 NearestOfTop(const Crag& crag) {
  // The stand is the origin, so -middle is the way to it, cut off at the top's extent. A top at
  // (30, 5) with radii (10, 8) gives (20, 0).
  const Vec2 middle(crag.top.x, crag.top.z);
  return OnGround(middle + glm::clamp(-middle, -crag.radii, crag.radii), crag.top.y);
}

}  // namespace

// The palette is kept by reference and must outlive this object. The water must not lie above the
// stand, since the seed converts -highWater to an unsigned number. At a high water of -50, rock
// counts as wet below -48.9.
Geology::Geology(const Palette& colors, float highWater, float lowWater, Visit visit)
    : palette(colors),
      turf(visit == Visit::First ? colors.turf : colors.laterTurf),
      sea(highWater),
      wetBelow(highWater + 0.5f - 0.012f * highWater),
      seed(static_cast<uint32_t>(-highWater) + (visit == Visit::First ? 0 : 500)) {
  // Seams are found from the wet line upward but inserted in front, which keeps the list
  // descending. Just above the water the steps start at about 1.5 metres, however thick the layers
  // are there.
  for (float height = wetBelow; height < kSkyline;) {
    seams.insert(seams.begin(), height);
    height += std::min(LayerThickness(height), 1.5f + 0.5f * (height - wetBelow)) * (1 + 0.4f * Scatter(Vec3(height)));
  }
  // With high water at -50 and low water at -52, the wet seams are -48.9, -51.9 and -55.9, then
  // -60 and the bed at -86. At least two seams always exist, as LayerAt needs.
  for (float height = wetBelow - 3; height > lowWater - kClearDepth; height -= 4) seams.push_back(height);
  seams.push_back(lowWater - kClearDepth - 2);
  seams.push_back(lowWater - kBedDepth);
}

size_t Geology::LayerAt(float height) const {
  // Stopping one short of the last seam means that seams[layer + 1] is always there for the
  // caller. Heights above every seam fall into layer 0, and those below the bed into the last
  // layer.
  size_t layer = 0;
  while (layer + 2 < seams.size() && seams[layer + 1] > height) ++layer;
  return layer;
}

// Lobes and flutes run down through all the layers, while each layer also juts in its own way.
Geology::Ring Geology::Outline(const Crag& crag, int sides, size_t layer, float height) const {
  // Depth counts from the top of the layer, not from `height`, so both rings of a layer are
  // equally wide and the flare shows as steps at the seams. A top at -10 with a flare of 0.05 is 2
  // metres wider in the layer that begins at -50. The widening ends a little below high water.
  const float depth = std::max(crag.top.y - std::max(seams[layer], sea - kClearDepth), 0.0f);
  const Vec2 radii = crag.radii + depth * crag.flare;
  const float size = Narrowest(radii);
  // Limiting the roughness by the crag's own size keeps a slender one from being torn out of
  // shape.
  const float roughness = std::min(0.13f * size, 0.35f * FacetSize(WithY(crag.top, height)));
  Ring ring;
  for (int side = 0; side < sides; ++side) {
    const Vec3 corner(side, 0, 0);
    // The shift of each corner does not depend on the layer, so corners stay above one another and
    // the lofted walls do not twist.
    const Vec2 outward = OnRoundedSquare(kTau * (corner.x + 0.3f * Scatter(corner, seed)) / static_cast<float>(sides));
    const Vec2 around = outward * crag.radii / Narrowest(crag.radii);
    const float lobe = 0.24f * size * Noise(OnGround(around * 1.2f, height / 45), seed);
    const float flute = Noise({corner.x, static_cast<float>(layer) / 5, 0}, seed + 1);
    const float jut = Noise(OnGround(around * 1.7f, static_cast<float>(layer)), seed + 2);
    const Vec2 offset = outward * (radii + lobe + roughness * (1.2f * flute + jut));
    ring.push_back(WithY(crag.top + OnGround(offset, 0), height));
  }
  return ring;
}

Color Geology::TurfColor(Vec3 point) const {
  return Lerp(turf[0], turf[1], 0.5f + 0.9f * Noise(point / (2.2f * FacetSize(point))));
}

Color Geology::RockColor(const Shape::Face& face) const {
  const auto layer = static_cast<float>(LayerAt(face.center.y));
  // The scatter depends on the layer alone, so a layer has one colour in all formations painted
  // here. For layer 5 and a scatter of 0, 6.4 truncates to 6 and picks stratum 2.
  const Color rock = palette.strata[static_cast<size_t>(layer + 1.4f * (1 + Scatter(Vec3(layer)))) % 4];
  if (face.center.y < wetBelow) return Lerp(rock, palette.stain, face.normal.y > kLevelSlope ? 0.4f : 0.6f);
  if (face.normal.y < kLevelSlope) return rock;

  const float lushness = 0.5f + 0.8f * Noise(face.center / (3 * FacetSize(face.center)), 7);
  const bool isOvergrown = face.center.y > wetBelow + 2 && lushness < palette.overgrowth;
  return isOvergrown ? TurfColor(face.center) : Lerp(rock, palette.ledge, 0.75f);
}

// Colours go to corners rather than faces, so the turf blends from facet to facet, while steep
// facets are darkened as a whole.
void Geology::PaintTop(Shape& shape) const {
  for (Shape::Triangle& triangle : shape.triangles) {
    const float brightness = shape.FaceOf(triangle).normal.y > kLevelSlope ? 1 : 0.82f;
    for (int i = 0; i < 3; ++i) {
      triangle.colors[i] = TurfColor(shape.points[triangle.corners[i]].position).Shaded(brightness);
    }
  }
}

// Far off, a top is a few wide facets; where a camera can come close, it has as many as the rock beside it, and they
// rise and fall a little.
Shape Geology::Column(const Crag& crag) {
  // Outline draws on seed, seed + 1 and seed + 2, so a step of 3 gives each column noise of its
  // own.
  seed += 3;
  // This is the girth about halfway down to the sea. Radii of 10 and 8, a flare of 0.05 and 40
  // metres of height make 62.8 metres, or 25 sides with facets of 2.5.
  const float girth = kPi * (crag.radii.x + crag.radii.y + crag.flare * (crag.top.y - sea));
  const int sides = std::clamp(static_cast<int>(girth / FacetSize(crag.top)), 9, 34);
  const float lip = std::min(0.22f * FacetSize(crag.top), 0.2f * Narrowest(crag.radii));
  // The edge of the lip hangs about 1.4 lips below the top, up to 2 with scatter. Looking 2.5 lips
  // down skips a layer that would end above that edge and turn the first wall upside down.
  const size_t firstLayer = LayerAt(crag.top.y - 2.5f * lip);

  const Ring rim = Outline(crag, sides, firstLayer, crag.top.y);
  const auto lipRing = [&](float share, float drop) {
    Ring ring;
    for (const Vec3& point : rim) {
      // The scatter comes from the rim point, so at any corner all lip rings vary alike and keep
      // their order from top to edge.
      ring.push_back(crag.top + (point - crag.top) * share + kDown * lip * drop * (1 + 0.4f * Scatter(point)));
    }
    return ring;
  };
  std::vector<Ring> rings{lipRing(1.02f, 1.4f)};
  AddLedge({rim, rings.front(), {crag.top}});
  for (size_t layer = firstLayer; layer + 1 < seams.size(); ++layer) {
    if (layer > firstLayer) {
      // The layer above ended 1 cm over this seam and this one begins just under it, so the ledge
      // between them slopes slightly outward and the rings never share a height.
      rings.push_back(Outline(crag, sides, layer, seams[layer] - 0.2f * lip));
      if (JutsOut(crag, rings[rings.size() - 2], rings.back())) AddLedge({rings[rings.size() - 2], rings.back()});
    }
    rings.push_back(Outline(crag, sides, layer, seams[layer + 1] + 0.01f));
  }

  MeshBuilder builder;
  const bool isClose = Length(NearestOfTop(crag)) < kCloseReach;
  // The conditional yields a Shape of its own even from the builder's reference, so the top can be
  // painted apart from the walls. Both use rings.front() as their border, which closes the seam
  // between them.
  Shape top =
      isClose ? Top(crag, rim, rings.front(), lip, FacetSize(NearestOfTop(crag)))
              : builder.Loft({{crag.top}, lipRing(0.4f, 0), lipRing(0.78f, 0.08f), lipRing(0.97f, 0.4f), rings.front()},
                             MeshBuilder::Ends::Open);
  Shape& walls = builder.Loft(rings, MeshBuilder::Ends::Open);
  // Rock goes on first, since a bare top keeps it and PaintTop then covers the others.
  for (Shape* part : {&top, &walls}) part->PaintFaces([this](const Shape::Face& face) { return RockColor(face); });
  if (!crag.isBare) PaintTop(top);
  if (isClose) top.Speckle(kTurfSpeckle, seed + 1);
  return std::move(top.Append(walls).Speckle(0.025f, seed));
}

bool Geology::JutsOut(const Crag& crag, const Ring& upper, const Ring& lower) {
  const auto out = [&crag](Vec3 point) { return Length(Vec2(point.x - crag.top.x, point.z - crag.top.z)); };
  // Corners are compared by index, so both rings need the same number of sides. One corner that
  // juts out is enough.
  for (size_t i = 0; i < upper.size(); ++i) {
    if (out(lower[i]) > out(upper[i]) + kLeastLedge) return true;
  }
  return false;
}

void Geology::AddLedge(std::initializer_list<Ring> rings) {
  Bounds around{rings.begin()->front(), rings.begin()->front()};
  for (const Ring& ring : rings) {
    for (const Vec3& point : ring) around.Enclose(point);
  }
  ledges.push_back(around);
}

// Deliberately narrow: it counts 0.6 of the flare and about 0.71 of the radii. With radii of 10
// and a flare of 0.05, a point 20 metres down is buried within 7.5 metres of the axis.
bool Geology::Buries(const Crag& crag, Vec3 point) {
  const float depth = crag.top.y - point.y;
  const Vec2 radii = crag.radii + 0.6f * depth * crag.flare;
  return depth > 1 && LengthSquared(Vec2(point.x - crag.top.x, point.z - crag.top.z) / radii) < 0.5f;
}

Shape Geology::Span(Vec3 from, Vec3 to, float halfWidth) {
  constexpr int kSections = 16;
  ++seed;
  // The two ends must lie apart horizontally, or there is no direction to span.
  const Vec3 across = Cross(kUp, HorizontalDirection(to - from));
  std::vector<Ring> rings;
  for (int i = 0; i <= kSections; ++i) {
    const float along = Progress(i, kSections);
    const float fromMiddle = std::abs(2 * along - 1);
    // For a half width of 2, the middle is 1.6 wide to each side, 2.2 thick and raised by 2.2. The
    // ends are 2.8 wide and 16.2 thick and sit 0.4 below the given points, which roots them in the
    // crags.
    const float width = halfWidth * (0.8f + 0.6f * fromMiddle * fromMiddle + 0.2f * Noise({along * 6, 0, 0}, seed));
    const float thickness = halfWidth * (1.1f + 7 * std::pow(fromMiddle, 3.0f));
    const Vec3 crown = Lerp(from, to, along) + kUp * (1.3f * halfWidth * (1 - fromMiddle * fromMiddle) - 0.4f) +
                       across * (0.4f * halfWidth * Noise({along * 3, 5, 0}, seed));
    Ring& ring = rings.emplace_back();
    for (const Vec2& corner : {Vec2{0, 0}, {0.7f, 0.02f}, {0.9f, 0.25f}, {1.05f, 0.3f}, {1, 0.65f}, {0.5f, 1}}) {
      const Vec3 middle = crown + kDown * (corner.y * thickness);
      ring.push_back(middle + across * (corner.x * width));
      // Mirrored corners go in front, so the 11 points run in one sweep from the left underside
      // over the crown to the right. The crown itself has no mirror image and is added once.
      if (corner.x > 0) ring.insert(ring.begin(), middle - across * (corner.x * width));
    }
  }
  MeshBuilder builder;
  Shape& span = builder.Loft(rings).Jitter(0.09f * halfWidth, seed);
  span.PaintFaces(
      [this](const Shape::Face& face) { return face.normal.y > 0.85f ? TurfColor(face.center) : RockColor(face); });
  return std::move(span.Speckle(0.03f, seed));
}

Shape Geology::Boulder(Vec3 center, float radius) {
  ++seed;
  MeshBuilder builder;
  Shape& boulder = builder.Icosphere(radius, radius > 0.6f * FacetSize(center) ? 1 : 0).Jitter(radius * 0.13f, seed);
  // Scaling and turning come before the move because they work about the origin, and the painting
  // comes after it because it goes by height above the sea.
  boulder.Scale(1.15f, 0.75f, 0.95f).Rotate(0, 180 * Scatter(center, seed), 0).Move(center);
  const Color dry = Lerp(palette.strata[seed % 4], palette.ledge, 0.5f);
  boulder.PaintPoints([&](Vec3 p) { return Lerp(dry, palette.stain, 0.8f * InverseLerp(sea + 0.6f, sea, p.y)); });
  return std::move(boulder.Speckle(0.04f, seed));
}

Shape Geology::Beach(Vec2 center, Vec2 radii, Color sand) {
  constexpr int kSides = 30;
  ++seed;
  std::vector<Ring> rings{{OnGround(center, sea + 0.9f)}};
  for (const auto& [share, height] :
       {std::pair{0.35f, 0.9f}, {0.62f, 0.8f}, {0.84f, 0.45f}, {1.0f, 0.0f}, {1.25f, -1.8f}, {1.9f, -8.0f}}) {
    Ring& ring = rings.emplace_back();
    for (const Vec3& outward : Ellipse({}, {1, 1}, kSides)) {
      // The share adds the same distance on both axes instead of scaling them, so the bank is
      // equally broad all round. Radii of 20 and 10 become 13.5 and 3.5 at a share of 0.35, and
      // stay as they are at 1, the shoreline, but for the noise.
      const Vec2 reach = radii + Narrowest(radii) * (share - 1 + 0.2f * share * Noise(outward * 1.8f, seed));
      ring.push_back(OnGround(center, sea + height) + outward * OnGround(reach, 0));
    }
  }
  MeshBuilder builder;
  Shape& beach = builder.Loft(rings, MeshBuilder::Ends::Open).Smooth();
  beach.PaintPoints([&](Vec3 p) {
    const Color dry = sand.Shaded(1 + 0.04f * Noise(p / 2.0f));
    return Lerp(dry, dry * Color::Hex(0xE6CFB0), InverseLerp(sea + 0.5f, sea + 0.1f, p.y));
  });
  return std::move(beach);
}

Shape Geology::Cone(Vec3 summit, float craterRadius, float slope, Color skirt) {
  constexpr int kSides = 36;
  constexpr float kStep = 3.5f;
  ++seed;
  // The first two rings form the crater floor, and the flank starts at the rim above it.
  const Vec3 floor = summit + kDown * (0.3f * craterRadius);
  std::vector<Ring> rings{{floor}, Ellipse(floor, Vec2(0.72f * craterRadius), kSides)};
  for (float depth = 0; summit.y - depth > sea - kBedDepth; depth += kStep) {
    // The summit must stand above the sea. The factor grows from 0.7 to 1 at sea level, so the
    // cone is steepest near the rim and meets `slope` on average: 60 metres high with a slope of
    // 0.5 and a crater of 10, it is 61 wide halfway down and 130 at the sea.
    const float radius = craterRadius + depth / slope * (0.7f + 0.3f * depth / (summit.y - sea));
    Ring& ring = rings.emplace_back();
    for (const Vec3& outward : Ellipse({}, {1, 1}, kSides)) {
      const float furrow = Noise(outward * 6.0f + kUp * (depth / 25), seed) + Noise(outward * 1.5f, seed);
      const Vec3 point = summit + outward * (radius * (1 + 0.09f * furrow)) + kDown * depth;
      ring.push_back(point + kUp * (0.25f * kStep * Scatter(point)));
    }
  }
  MeshBuilder builder;
  Shape& cone = builder.Loft(rings, MeshBuilder::Ends::Open).PaintPoints([&](Vec3 point) {
    const float height = InverseLerp(sea, summit.y, point.y) + 0.2f * Noise(point / 8.0f);
    const Color ash = Lerp(palette.strata[1], palette.stain, 2 * height - 0.9f);
    // The skirt gives way to ash between 0.14 and 0.34 of the height, and the ash itself turns to
    // stain between 0.45 and 0.95.
    return point.y < wetBelow ? palette.strata[3] : Lerp(skirt, ash, 5 * height - 0.7f);
  });
  return std::move(cone.Speckle(0.07f, seed));
}

Shape Geology::Basalt(const Crag& crag, float pillarRadius, float fall) {
  ++seed;
  const Vec2 pitch = Vec2(1.5f, std::sqrt(3.0f)) * pillarRadius;
  const glm::ivec2 reach(crag.radii / pitch + 1.0f);
  MeshBuilder builder;
  for (int column = -reach.x; column <= reach.x; ++column) {
    for (int row = -reach.y; row <= reach.y; ++row) {
      // Odd columns shift by half a row, which makes the hexagons interlock. Testing for != 0 also
      // catches negative odd columns, whose remainder is -1.
      const Vec2 offset = pitch * Vec2(column, static_cast<float>(row) + (column % 2 != 0 ? 0.5f : 0));
      const float outward = Length(offset / crag.radii);
      if (outward > 1) continue;

      Vec3 top = crag.top + OnGround(offset, 0);
      const float luck = Scatter(top, seed);
      // The fall grows with the square of the distance: for a fall of 8, about 2 metres halfway
      // out and 8 at the rim, plus luck.
      top.y -= fall * outward * (outward + 0.25f * luck) + 0.2f * pillarRadius * (1 + luck);
      const Vec2 radii(0.96f * pillarRadius);
      // With a scatter between -1 and 1, the factor 1.99 keeps the index from 0 to 3 without a
      // modulo.
      const Color side = palette.strata[static_cast<size_t>(2 + 1.99f * Scatter(top))];
      // An inner pillar ends where its neighbours hide it.
      const bool isInner = Length((glm::abs(offset) + pitch) / crag.radii) < 1;
      // Luck can lower a top by at most about 1.25 falls and 0.4 radii, so this foot stays below
      // the top of any neighbour. Outer pillars are in view and go down to the sea bed.
      const float foot = isInner ? crag.top.y - 1.3f * fall - pillarRadius : sea - kBedDepth;
      builder.Loft({{top}, Ellipse(top, radii, 6), Ellipse(WithY(top, foot), radii, 6)}, MeshBuilder::Ends::Open)
          .PaintFaces([&](const Shape::Face& face) {
            return face.normal.y > kLevelSlope ? palette.ledge.Shaded(1 + 0.14f * luck) : side;
          });
    }
  }
  return std::move(builder.All());
}
