/*
 * Prepares the dust and debris that a `CliffImpactEffect` throws up from a surface. The materials,
 * the chip's mesh and the template are fetched by key through `Assets::Shared`, so surfaces share
 * them. Both bursts open along the impact's local forward axis, which therefore has to point out
 * of the rock.
 */
#include "content/effects/effects.h"
#include "content/effects/particles.h"
#include "engine/assets/assets.h"
#include "engine/render/modelling/mesh_builder.h"
#include "presentation/effects/cliff_impact_effect.h"

namespace {

SharedMaterial DustMaterial() {
  return Assets::Shared<Material>("Effects/Dust", [] { return Material::Sprite(PuffSprite()); });
}

SharedMaterial DebrisMaterial() {
  return Assets::Shared<Material>("Effects/Debris", [] { return Material::Lit(); });
}

SharedMesh ChipMesh() {
  MeshBuilder chip;
  // A radius of 0.5 makes the chip about one unit across, so a particle's size reads as metres:
  // 0.1 to 0.3 is a chip of 10 to 30 cm.
  chip.Icosphere(0.5f, 0).Jitter(0.14f, 3).Scale(1, 0.6f, 0.85f).Speckle(0.12f);
  return chip.Build();
}

void AddDust(SceneObject& impact) {
  // Starts a little off the face, so that fewer of the wide puffs are cut by the rock.
  ParticleSystem& dust = AddParticles(impact, "Dust", DustMaterial(), kForward * 0.25f);
  dust.bursts = {{9, 0}};
  dust.shape = {.radius = 0.2f, .angle = {35, 85}, .axis = kForward};
  dust.speed = {2, 4.5f};
  dust.drag = 3.5f;
  // Negative gravity lets the dust drift upwards once the drag has slowed it.
  dust.gravity = -0.8f;
  dust.lifetime = {0.7f, 1.3f};
  dust.size = {0.9f, 1.5f};
  dust.rotation = {0, 360};
  dust.spin = {-40, 40};
  dust.color = Color::Hex(0xFFF1D8, 0.8f);
  dust.otherColor = Color::Hex(0xE3C79C, 0.7f);
  dust.sizeOverLife = SwellFrom(0.3f);
  dust.colorOverLife = FadeOutFrom(0.2f);
}

void AddDebris(SceneObject& impact) {
  ParticleSystem& debris = AddParticles(impact, "Debris", DebrisMaterial());
  debris.look = ParticleSystem::Look::Mesh;
  debris.mesh = Assets::Shared<const Mesh>("Effects/Chip", ChipMesh);
  debris.tumbles = true;
  debris.bursts = {{14, 0}};
  debris.shape = {.radius = 0.15f, .angle = {10, 60}, .axis = kForward};
  debris.speed = {3, 7};
  debris.gravity = 9.81f;
  debris.lifetime = {0.9f, 1.6f};
  debris.size = {0.1f, 0.3f};
  debris.spin = {-500, 500};
  debris.color = Color::Hex(0xC79A68);
  debris.otherColor = Color::Hex(0x7A5C44);
  // Chips vanish by shrinking, not by fading. One that lives for 1.5 seconds keeps its full size
  // for 1.2.
  debris.sizeOverLife = {{0.8f, 1}, {1, 0}};
}

Template ImpactTemplate() {
  return Assets::Shared<const ObjectTemplate>("Effects/CliffImpact", [] {
    return MakeTemplate("CliffImpact", [](SceneObject& impact) {
      AddDust(impact);
      AddDebris(impact);
    });
  });
}

}  // namespace

void AddCliffImpact(SceneObject& surface) {
  surface.Add<CliffImpactEffect>([](CliffImpactEffect& effect) {
    effect.impactEffectPrefab = ImpactTemplate();
    // The same keys as in the template, so these are the very materials that its particles use.
    effect.dustMaterial = DustMaterial();
    effect.debrisMaterial = DebrisMaterial();
  });
}
