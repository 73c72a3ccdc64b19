#include "content/world/sea.h"

#include "content/world/wave_texture.h"
#include "engine/assets/assets.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/water_renderer.h"
#include "flow/scene_contract.h"

namespace {

void Tint(Material& material, const SeaColors& colors) {
  material.SetMainColor(colors.middle);
  material.SetColor(WaterRenderer::kShallowColor, colors.shallow);
  material.SetColor(WaterRenderer::kDeepColor, colors.deep);
  material.SetColor("_FoamColor", colors.foam);
}

SharedMaterial MakeMaterial(const SeaColors& colors) {
  auto material = std::make_shared<Material>();
  material->shader = "sea";
  material->texture = WaveTexture();
  material->isTwoSided = true;
  Tint(*material, colors);
  return material;
}

/// Rings that widen with their distance, so that from any height each covers about as much of the picture.
SharedMesh SurfaceMesh() {
  constexpr float kHorizon = 2500;
  std::vector<Vec2> profile;
  for (float radius = kHorizon; radius > 0.5f; radius /= 1.3f) profile.emplace_back(radius, 0);
  profile.emplace_back(0, 0);
  MeshBuilder surface;
  surface.Lathe(profile, 24);
  return surface.Build();
}

}  // namespace

void AddSea(SceneObject& water) {
  SceneObject& plane = water.AddChild("Sea");
  plane.tag = Tag::kWaterPlane;
  auto& renderer = plane.Add<WaterRenderer>();
  renderer.murkiness = 0.075f;  // Under water the diver shows clearly, and the rock behind fades into the blue.
  renderer.mesh = SurfaceMesh();
  renderer.material = SeaMaterial();
}

SharedMaterial SeaMaterial() {
  return Assets::Shared<Material>("Sea", [] { return MakeMaterial({}); });
}

void TintSea(const SeaColors& colors) { Tint(*SeaMaterial(), colors); }

SharedMaterial RedSeaMaterial() {
  return MakeMaterial({Color::Hex(0xFF7A5C), Color::Hex(0xD9263A), Color::Hex(0x7C0C2E), Color::Hex(0xFFE6DE, 0.45f)});
}
