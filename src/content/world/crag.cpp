/*
 * Models layered rock, boulders and meadows as painted shapes. A crag is lofted through rings that
 * run from the middle of its top to its foot, two for each layer of rock, and its faces are then
 * painted by height, slope and noise. The heights of the layers take no crag's seed, so outline
 * and colour agree within a crag and between neighbours, while the seed varies the outline.
 */
#include "content/world/crag.h"

#include "engine/core/random.h"
#include "engine/render/modelling/noise.h"

namespace {

constexpr float kLayerThickness = 3.4f;
constexpr float kRimDrop = 0.35f;
constexpr std::array kLayerColors{Color::Hex(0xE8AA70), Color::Hex(0xD98F5B), Color::Hex(0xEFBE86),
                                  Color::Hex(0xD08152), Color::Hex(0xE39F66), Color::Hex(0xEBB57C),
                                  Color::Hex(0xC97B54)};
constexpr Color kLedge = Color::Hex(0xE6C08C);
constexpr Color kGrass = Color::Hex(0x5CA83C);
constexpr Color kDryGrass = Color::Hex(0x93C24A);
constexpr std::array kPetalColors{Color::Hex(0xFFFFFF), Color::Hex(0xFFD84A), Color::Hex(0xFF8FB3)};

float LayerBottom(int layer) { return (static_cast<float>(layer) + 0.35f * Scatter(Vec3(layer))) * kLayerThickness; }

int LayerAt(float height) {
  // Layers start off the even grid, so the search begins one too high and steps down. At height 10
  // the grid gives layer 2, but layer 3, due at 10.2, may have slipped below 10.
  int layer = static_cast<int>(std::floor(height / kLayerThickness)) + 1;
  while (LayerBottom(layer) > height) --layer;
  return layer;
}

// 700 keeps the dividend positive under water, where a plain remainder would turn negative: layer
// -17 gives 683 % 7 = 4. As a multiple of 7 it shifts no colour.
Color RockColor(float height) { return kLayerColors[static_cast<size_t>(LayerAt(height) + 700) % kLayerColors.size()]; }

/// The outline of one layer. Ribs run down through many layers, while each layer also juts and breaks in its own way.
std::vector<Vec3> Outline(const Crag& crag, int layer, float height, float swell) {
  // Measured at the layer's upper edge, so both of its outlines share the same radii and the
  // widening falls between layers.
  const float depth = crag.top.y - std::min(LayerBottom(layer + 1), crag.top.y);
  const Vec2 radii = crag.radii + depth * crag.flare;
  const float roughness = std::min(0.2f * std::min(radii.x, radii.y), 1.6f);
  std::vector<Vec3> outline;
  for (int side = 0; side < crag.sides; ++side) {
    const Vec3 place(side, layer, 0);
    const float angle =
        kTau * (place.x + 0.3f * Noise({place.x, place.y / 3, 5}, crag.seed)) / static_cast<float>(crag.sides);
    const Vec2 outward{std::cos(angle), std::sin(angle)};
    const float rib = Noise({place.x, place.y / 5, 0}, crag.seed);
    const float jut = Noise(Vec3(outward * 1.3f, place.y), crag.seed + 1) + 0.35f * Scatter(place, crag.seed);
    const float chip = 0.15f * Scatter({place.x, height, 1}, crag.seed);
    const Vec2 offset = outward * (radii + roughness * (1.1f * rib + 0.8f * jut + chip + swell));
    outline.emplace_back(crag.top.x + offset.x, height, crag.top.z + offset.y);
  }
  return outline;
}

/// The top is a bare rim around a low, uneven mound.
std::vector<std::vector<Vec3>> TopRings(const Crag& crag, const std::vector<Vec3>& rim) {
  std::vector<std::vector<Vec3>> rings{{crag.top}};
  for (const float share : {0.3f, 0.58f, 0.86f}) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (const Vec3& point : rim) {
      const Vec3 inner = Lerp(crag.top, point, share + 0.07f * Scatter(point * share, crag.seed));
      ring.push_back(WithY(inner, crag.top.y - kRimDrop * share * (0.3f + 0.3f * Scatter(inner))));
    }
  }
  return rings;
}

std::vector<std::vector<Vec3>> Outlines(const Crag& crag) {
  float height = crag.top.y - kRimDrop;
  // Half a metre down, so that the first layer is at least that thick and its lower ring, 0.25
  // above its bottom, stays below the rim.
  const int topLayer = LayerAt(height - 0.5f);
  std::vector<std::vector<Vec3>> rings = TopRings(crag, Outline(crag, topLayer, height, -0.1f));
  for (int layer = topLayer; height > crag.foot; --layer) {
    const float bottom = LayerBottom(layer);
    rings.push_back(Outline(crag, layer, height, -0.1f));
    rings.push_back(Outline(crag, layer, bottom + 0.25f, 0.15f));
    height = bottom;
  }
  return rings;
}

Color FaceColor(const Crag& crag, const Shape::Face& face) {
  const float depth = crag.top.y - face.center.y;
  // 0.35 * 0.55 = 0.19. The mound's outer ring lies about 0.09 down and the rim 0.35, so faces
  // between them centre near 0.22 and stay bare.
  const bool isMound = depth < kRimDrop * 0.55f;
  if (face.normal.y < 0.75f && !isMound) return RockColor(face.center.y);
  // The bar rises from about 0.1 near the top to 0.6 at 60 metres down, so moss thins out with
  // depth.
  const bool isMossyLedge = depth > 1 && Noise(face.center / 5.0f) > 0.1f + depth / 120;
  if (crag.isGrassy && (isMound || isMossyLedge))
    return Lerp(kGrass, kDryGrass, 0.5f + 0.7f * Noise(face.center / 1.7f));
  return Lerp(RockColor(face.center.y), kLedge, 0.55f);
}

}  // namespace

Shape& AddCrag(MeshBuilder& builder, const Crag& crag) {
  const auto paint = [&crag](const Shape::Face& face) { return FaceColor(crag, face); };
  return builder.Loft(Outlines(crag), MeshBuilder::Ends::Open).PaintFaces(paint).Speckle(0.035f, crag.seed);
}

Shape& AddBoulder(MeshBuilder& builder, Vec3 center, float radius, uint32_t seed) {
  Shape& boulder = builder.Icosphere(radius, radius > 1 ? 1 : 0).Jitter(radius * 0.17f, seed).Scale(1.15f, 0.8f, 0.95f);
  boulder.Rotate(0, 180 * Scatter(center, seed), 0).Move(center);
  return boulder.Paint(Lerp(RockColor(center.y), kLedge, 0.3f)).Speckle(0.05f, seed);
}

void AddMeadow(MeshBuilder& builder, const Crag& crag, int plants) {
  // The stream is seeded by the crag, so a rebuild gives the same meadow, and more `plants` add to
  // those already there.
  RandomStream random(crag.seed);
  for (int i = 0; i < plants; ++i) {
    const Vec2 offset = random.InsideUnitDisc() * crag.radii * 0.68f;
    const Vec3 root = crag.top + Vec3(offset.x, -0.12f, offset.y);
    const Color color = Lerp(kGrass.Shaded(0.85f), kDryGrass.Shaded(1.1f), random.Value());
    for (int blade = 0; blade < 4; ++blade) {
      const Vec2 lean = random.InsideUnitDisc() * 0.22f;
      builder.Tube({{root, 0.05f}, {root + Vec3(lean.x, 0.4f, lean.y), 0}}, 3, kRight, MeshBuilder::Ends::Open)
          .Paint(color);
    }
    if (i % 2 != 0) continue;
    const Vec3 bloom = root + Vec3(0.15f, 0.3f, 0.1f);
    // Blooms have an even `i`, which still runs through all three colours: 0, 2, 4 pick 0, 2, 1.
    builder.Disc(0.07f, 5).Move(bloom).Paint(kPetalColors[i % kPetalColors.size()]);
    // Raised by 0.01 so that the two discs do not share a plane and flicker.
    builder.Disc(0.028f, 4).Move(bloom + kUp * 0.01f).Paint(Color::Hex(0xF29A1F));
  }
}
