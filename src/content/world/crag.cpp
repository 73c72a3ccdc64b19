#include "content/world/crag.h"

#include "engine/render/modelling/noise.h"

namespace {

constexpr float kLayerThickness = 3.4f;
constexpr std::array kLayerColors{Color::Hex(0xE9B07A), Color::Hex(0xD48A5A), Color::Hex(0xF2C894),
                                  Color::Hex(0xC9774F), Color::Hex(0xE29E68), Color::Hex(0xEDBC86),
                                  Color::Hex(0xBE6F50)};
constexpr Color kLedge = Color::Hex(0xF0CB98);
constexpr Color kGrass = Color::Hex(0x7DC243);
constexpr Color kDryGrass = Color::Hex(0xA9D152);

float LayerBottom(int layer) { return (static_cast<float>(layer) + 0.35f * Scatter(Vec3(layer))) * kLayerThickness; }

int LayerAt(float height) {
  int layer = static_cast<int>(std::floor(height / kLayerThickness)) + 1;
  while (LayerBottom(layer) > height) --layer;
  return layer;
}

Color RockColor(float height) { return kLayerColors[static_cast<size_t>(LayerAt(height) + 700) % kLayerColors.size()]; }

/// The outline of one layer. Ribs run down through many layers, while each layer also juts and breaks in its own way.
std::vector<Vec3> Outline(const Crag& crag, int layer, float height, float swell) {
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

std::vector<std::vector<Vec3>> Outlines(const Crag& crag) {
  std::vector<std::vector<Vec3>> rings{{crag.top}};
  float height = crag.top.y;
  for (int layer = LayerAt(height - 0.5f); height > crag.foot; --layer) {
    const float bottom = LayerBottom(layer);
    rings.push_back(Outline(crag, layer, height, -0.15f));
    rings.push_back(Outline(crag, layer, Lerp(height, bottom, 0.2f), 0.1f));
    rings.push_back(Outline(crag, layer, bottom + 0.2f, 0.2f));
    height = bottom;
  }
  return rings;
}

}  // namespace

Shape& AddCrag(MeshBuilder& builder, const Crag& crag) {
  const auto paint = [&crag](const Shape::Face& face) {
    const Color rock = RockColor(face.center.y);
    if (face.normal.y < 0.8f) return rock;
    const bool isTop = face.center.y > crag.top.y - 0.1f;
    const bool isOvergrown =
        crag.isGrassy && (isTop || Noise(face.center / 6.0f) > 0.2f + (crag.top.y - face.center.y) / 90);
    return isOvergrown ? Lerp(kGrass, kDryGrass, 0.5f + Noise(face.center / 2.0f)) : Lerp(rock, kLedge, 0.6f);
  };
  return builder.Loft(Outlines(crag), MeshBuilder::Ends::Open).PaintFaces(paint).Speckle(0.035f, crag.seed);
}

Shape& AddBoulder(MeshBuilder& builder, Vec3 center, float radius, uint32_t seed) {
  Shape& boulder = builder.Icosphere(radius, radius > 1 ? 1 : 0).Jitter(radius * 0.17f, seed).Scale(1.15f, 0.8f, 0.95f);
  boulder.Rotate(0, 180 * Scatter(center, seed), 0).Move(center);
  return boulder.Paint(Lerp(RockColor(center.y), kLedge, 0.3f)).Speckle(0.05f, seed);
}
