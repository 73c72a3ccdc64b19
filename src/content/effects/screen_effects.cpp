/*
 * Creates the full-screen effects, each with its controller on a root object of its own. Speed
 * lines and bubbles are particles below the camera, so they move with the view, while the white
 * flash is a panel on a canvas. `AddScreenEffects` passes the camera to the builders that need it,
 * and they hand the finished parts to the controllers.
 */
#include "content/effects/effects.h"
#include "content/effects/particles.h"
#include "content/world/markers.h"
#include "engine/assets/bitmap.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "presentation/effects/concentration_line_effect_controller.h"
#include "presentation/effects/ragdoll_impact_effects.h"
#include "presentation/effects/swipe_trail_renderer.h"
#include "presentation/effects/water_flash_effect.h"

namespace {

constexpr int kFlashSortingOrder = -1;  ///< Under the HUD.
constexpr int kDrawingOrder = 10;       ///< Of the speed lines and the bubbles: after the splashes.

/// A sliver that points at the origin from far outside the view, for a plane one metre before the camera.
SharedMesh SpeedLineMesh() {
  MeshBuilder line;
  // The sliver starts 0.2 from the origin, which keeps the middle of the view clear. At the
  // smallest scale, 0.7 * 0.85, the clear circle still has a radius of about 0.12.
  line.Polygon({{0, 0, 0.2f}, {-0.0032f, 0, 0.42f}, {0, 0, 0.8f}, {0.0032f, 0, 0.42f}});
  return line.Build();
}

SceneObject& AddSpeedLines(SceneObject& camera) {
  SceneObject& speedLines = camera.AddChild("SpeedLines", kForward);
  // Switched off before the particles are added, so the lines do not run until this object is
  // activated. That is why the controller gets this parent and not the system below it.
  speedLines.SetActive(false);
  ParticleSystem& lines = AddParticles(speedLines, "Lines", OnTopMaterial(kDrawingOrder));
  lines.look = ParticleSystem::Look::Mesh;
  lines.mesh = SpeedLineMesh();
  lines.loops = true;
  lines.rate = 130;
  // Without this the lines would stay behind in the world as the camera moves.
  lines.followsEmitter = true;
  lines.shape.axis = -kForward;
  lines.lifetime = {0.16f, 0.28f};
  lines.size = {0.7f, 1.4f};
  lines.rotation = {0, 360};
  lines.color = kWhite.WithAlpha(0.7f);
  lines.otherColor = kWhite.WithAlpha(0.3f);
  // Scaling about the origin also pushes the sliver outwards, so growth alone makes the lines rush
  // past.
  lines.sizeOverLife = {{0, 0.85f}, {1, 1.6f}};
  lines.colorOverLife = FadeInAndOut();
  return speedLines;
}

ParticleSystem& AddBubbles(SceneObject& camera) {
  ParticleSystem& bubbles =
      AddParticles(camera, "Bubbles", OnTopMaterial(kDrawingOrder, BubbleSprite()), {0, -0.5f, 3});
  // The bubbles wait for an explicit start instead of rising as soon as the scene is up.
  bubbles.playsOnEnable = false;
  bubbles.followsEmitter = true;
  bubbles.bursts = {{34, 0}};
  bubbles.rate = 20;
  // At 20 a second this adds 32 bubbles to the burst of 34.
  bubbles.duration = 1.6f;
  // Centred 3 metres ahead, so the bubbles start at least 2 metres in front of the camera.
  bubbles.shape = {.kind = EmitterShape::Kind::Sphere, .radius = 1};
  bubbles.speed = {0.2f, 1.4f};
  bubbles.drag = 1.5f;
  bubbles.gravity = -2.2f;
  bubbles.wobble = 0.05f;
  bubbles.lifetime = {1.2f, 2.2f};
  bubbles.size = {0.04f, 0.2f};
  bubbles.otherColor = Color::Hex(0xBFF2FF);
  bubbles.sizeOverLife = SwellFrom(0.4f);
  bubbles.colorOverLife = FadeOutFrom(0.75f);
  return bubbles;
}

/// White at the screen's rim and clear in its middle, where the splash is.
SpriteRef FlashSprite() {
  constexpr int kSide = 32;
  Bitmap bitmap{kSide, kSide};
  for (int i = 0; i < kSide * kSide; ++i) {
    // Maps pixel centres to the range -1 to 1 on both axes. The middle of an edge lies at 0.97 and
    // gets an alpha of about 165, while a corner at 1.37 is past the ramp's end and gets the full
    // 230.
    const float radius = Length((Vec2(i % kSide, i / kSide) + 0.5f) * (2.0f / kSide) - 1.0f);
    const auto alpha = static_cast<uint8_t>(230 * SmoothStep(InverseLerp(0.45f, 1.25f, radius)));
    // Appends row by row, four bytes to a pixel, so the vector has to start out empty.
    bitmap.pixels.insert(bitmap.pixels.end(), {255, 255, 255, alpha});
  }
  return Sprite::FromBitmap(std::move(bitmap));
}

void AddWaterFlash(SceneObject& root, SceneObject& camera) {
  AddCanvas(root, kFlashSortingOrder);
  Image& panel = AddImage(root, "Flash", Place::Fill(), FlashSprite());
  auto& flash = root.Add<WaterFlashEffect>();
  flash.flashPanel = panel;
  flash.bubbleParticle = AddBubbles(camera);
  flash.fadeOutDuration = 0.3f;
}

void AddSwipeTrail(SceneObject& root) {
  auto& trail = root.Add<SwipeTrailRenderer>();
  trail.trailSprite = Sprite::Disc();
  trail.trailWidthStart = 0.2f;
  trail.trailColor = kWhite;
  trail.minPointDistance = 20;
  trail.maxTrailPoints = 24;
  trail.fadeOutDuration = 0.3f;
}

}  // namespace

// None of these names may hold "Effect", which the stage cleanup sweeps away.
void AddScreenEffects(SceneObject& mainCamera) {
  Scene::Build("SpeedLineControl", [&mainCamera](SceneObject& root) {
    root.Add<ConcentrationLineEffectController>().concentrationLineEffect = AddSpeedLines(mainCamera);
  });
  Scene::Build("WaterFlash", [&mainCamera](SceneObject& root) { AddWaterFlash(root, mainCamera); });
  Scene::Build("SwipeTrail", AddSwipeTrail);
  Scene::Create("ImpactShake").Add<RagdollImpactEffects>();
}
