/*
 * Builds the four water splashes from one recipe, scaled by a `SplashStyle`. `MakeSplash` puts the
 * crown below an inactive root and hangs foam, rings, plume and drops below the crown, so the one
 * handle it returns leads to the whole splash. `AddSplashes` stores the four handles in the
 * `WaterSplash` and gives the diver's splash an extra wake. Speeds follow from the crown's height
 * in metres, which is radius times height, so drops and crown stay in proportion.
 */
#include "content/effects/effects.h"
#include "content/effects/particles.h"
#include "engine/assets/assets.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/scene/scene.h"
#include "flow/water/water_splash.h"

namespace {

constexpr Color kSpray = Color::Hex(0xD6F6FF);

struct SplashStyle {
  float radius;  ///< Of the crown, in metres. Everything else is in proportion.
  float height;  ///< Of the crown, as a share of its radius.
  int drops;
  float dropSize;  ///< Larger for a splash that is seen from far away.
};

/// A flaring wall of water, one unit in radius and height, with a rim of spikes.
SharedMesh CrownMesh() {
  constexpr int kSpikes = 13;
  // The fixed seed gives the same crown on every run.
  RandomStream random(5);
  std::vector<std::vector<Vec3>> rings(3);
  for (int i = 0; i < 2 * kSpikes; ++i) {
    // Steps of 180 / 13 degrees make 26 points to the full circle, with spikes at the even ones
    // and notches between them.
    const Vec3 outward = AngleAxis(180.0f * static_cast<float>(i) / kSpikes, kUp) * kForward;
    const float reach = i % 2 == 0 ? random.Range(0.85f, 1.15f) : 0.62f;
    rings[0].push_back(outward * 0.42f);
    rings[1].push_back(outward * 0.5f + kUp * 0.4f);
    // The reach scales both the width and the height, so a notch at 0.62 is lower and also further
    // in than a spike.
    rings[2].push_back((outward + kUp) * reach);
  }
  MeshBuilder crown;
  crown.Loft(rings, MeshBuilder::Ends::Open).PaintPoints([](Vec3 point) {
    // Starts as translucent blue at the waterline and is white from two thirds of the height.
    return Lerp(Color::Hex(0x7FDCF2, 0.45f), kWhite, point.y * 1.5f);
  });
  return crown.Build();
}

void ShapeCrown(ParticleSystem& crown, const SplashStyle& style) {
  crown.look = ParticleSystem::Look::Mesh;
  crown.mesh = Assets::Shared<const Mesh>("Effects/Crown", CrownMesh);
  // The second crown follows at another random angle and fills the gaps between the spikes of the
  // first.
  crown.bursts = {{1, 0}, {1, 0.1f}};
  crown.lifetime = 0.85f;
  crown.size = {0.8f * style.radius, style.radius};
  crown.rotation = {0, 360};
  crown.sizeOverLife = SwellFrom(0.2f);
  // The height peaks at a quarter of the life, about 0.2 seconds, and then sinks while the crown
  // goes on widening. The last key ignores the style, so every crown ends up nearly flat.
  crown.heightOverLife = {{0, 0.6f * style.height}, {0.25f, style.height}, {0.6f, 0.6f * style.height}, {1, 0.02f}};
  crown.colorOverLife = FadeOutFrom(0.55f);
}

void AddDrops(SceneObject& splash, const SplashStyle& style) {
  // The square root ties the rise to the crown: a drop at this speed climbs speed² / (2 * 13), or
  // 0.96 of the crown's height. For the rock that is 3.2 * 1.1 = 3.52 metres, a speed of 9.4 and a
  // rise of 3.4 metres.
  const float speed = 5 * std::sqrt(style.radius * style.height);
  ParticleSystem& drops = AddParticles(splash, "Drops", Material::Sprite(DropSprite()));
  drops.look = ParticleSystem::Look::Stretched;
  drops.stretch = 0.03f;
  // Integer division: 30 drops are followed by 10 more.
  drops.bursts = {{style.drops, 0}, {style.drops / 3, 0.12f}};
  // Taller crowns throw more steeply: a height of 1.5 gives at most 23 degrees, one of 0.7 gives
  // 49. The height must not be zero.
  drops.shape = {.radius = 0.3f * style.radius, .angle = {6, 34 / style.height}, .isHollow = true};
  drops.speed = {0.8f * speed, 1.3f * speed};
  drops.gravity = 13;
  // This is how long the slowest drop, at 0.8 of the speed, takes to go straight up and come back.
  // For the rock it is about 1.15 seconds.
  drops.lifetime = 1.6f * speed / drops.gravity;  // Gone before they would fall through the surface.
  drops.size = {0.4f * style.dropSize, style.dropSize};
  drops.otherColor = kSpray;
  drops.colorOverLife = FadeOutFrom(0.7f);
}

/// The jet that the closing hole throws up.
void AddPlume(SceneObject& splash, const SplashStyle& style) {
  ParticleSystem& plume = AddParticles(splash, "Plume", Material::Sprite(PuffSprite()));
  plume.bursts = {{5, 0.08f}};
  plume.shape = {.radius = 0.1f * style.radius, .angle = {0, 7}};
  // The upper end stays above 2 as long as radius times height is more than about 0.11. The
  // smallest product in use is 0.98.
  plume.speed = {2, 6 * std::sqrt(style.radius * style.height)};
  plume.gravity = 11;
  plume.lifetime = {0.6f, 0.9f};
  plume.size = {0.5f * style.radius, 0.8f * style.radius};
  plume.rotation = {0, 360};
  plume.otherColor = kSpray;
  plume.sizeOverLife = SwellFrom(0.3f);
  plume.colorOverLife = FadeOutFrom(0.3f);
}

ParticleSystem& AddOnSurface(SceneObject& splash, std::string name, SharedMaterial material, float width) {
  ParticleSystem& mark = AddParticles(splash, std::move(name), std::move(material));
  mark.look = ParticleSystem::Look::Flat;
  mark.size = width;
  mark.rotation = {0, 360};
  mark.sizeOverLife = SwellFrom(0.12f);
  mark.colorOverLife = FadeOutFrom(0.25f);
  return mark;
}

void AddFoamAndRings(SceneObject& splash, const SplashStyle& style) {
  ParticleSystem& foam = AddOnSurface(splash, "Foam", Material::Sprite(FoamSprite()), 3 * style.radius);
  foam.bursts = {{1, 0}};
  foam.lifetime = 2;

  ParticleSystem& rings = AddOnSurface(splash, "Rings", Material::Sprite(RingSprite()), 4.6f * style.radius);
  rings.bursts = {{1, 0}, {1, 0.35f}};
  rings.lifetime = 1.7f;
}

/// The air that a diver drags down, for the view from under water.
void AddWake(SceneObject& splash) {
  ParticleSystem& froth = AddParticles(splash, "Froth", Material::Sprite(PuffSprite()), kDown * 0.4f);
  froth.bursts = {{12, 0}};
  froth.shape = {.radius = 0.2f, .angle = {0, 30}, .axis = kDown};
  froth.speed = {0, 6};
  froth.drag = 6;
  froth.gravity = -2;
  froth.lifetime = {0.5f, 1};
  froth.size = {0.5f, 0.9f};
  froth.rotation = {0, 360};
  froth.color = kSpray.WithAlpha(0.6f);
  froth.sizeOverLife = SwellFrom(0.4f);
  froth.colorOverLife = FadeOutFrom(0.15f);

  ParticleSystem& fizz = AddParticles(splash, "Fizz", Material::Sprite(DropSprite()), kDown * 0.3f);
  fizz.bursts = {{110, 0}};
  fizz.shape = {.radius = 0.3f, .angle = {3, 22}, .axis = kDown};
  // The wide range of speeds, braked by the drag, spreads the fizz into a column instead of one
  // moving clump.
  fizz.speed = {2, 16};
  fizz.drag = 5;
  fizz.gravity = -5;
  fizz.wobble = 0.04f;
  fizz.lifetime = {0.9f, 2.2f};
  fizz.size = {0.025f, 0.08f};
  fizz.colorOverLife = FadeOutFrom(0.5f);
}

Handle<ParticleSystem> MakeSplash(std::string name, const SplashStyle& style) {
  // Capturing `style` by reference works because the builder has finished by the time
  // `Scene::Build` returns; the search below already relies on its result.
  const auto build = [&style](SceneObject& root) {
    ParticleSystem& crown = AddParticles(root, "Crown", Material::Sprite());
    ShapeCrown(crown, style);
    AddFoamAndRings(crown.Object(), style);
    AddPlume(crown.Object(), style);
    AddDrops(crown.Object(), style);
  };
  // The root is inactive, so the search has to include inactive objects. The crown is the root's
  // only direct child, which makes it the system that is found.
  return Scene::Build(std::move(name), build, {.active = false}).GetInChildren<ParticleSystem>(Inactive::Include);
}

}  // namespace

void AddSplashes(WaterSplash& water) {
  water.splashEffect = MakeSplash("RockSplash", {.radius = 3.2f, .height = 1.1f, .drops = 30, .dropSize = 0.45f});
  // A clean entry throws up a tall, neat crown; a miss is a belly flop.
  water.playerSplashEffect = MakeSplash("DiverSplash", {.radius = 0.9f, .height = 1.5f, .drops = 36, .dropSize = 0.1f});
  // Hangs below the crown like the other parts, so it belongs to the same splash. Its sizes are
  // fixed in metres and do not follow the style.
  AddWake(water.playerSplashEffect->Object());
  water.enemySplashEffect = MakeSplash("MissSplash", {.radius = 1.4f, .height = 0.7f, .drops = 48, .dropSize = 0.13f});
  water.sharkSplashEffect = MakeSplash("SharkSplash", {.radius = 3.2f, .height = 1, .drops = 54, .dropSize = 0.32f});
}
