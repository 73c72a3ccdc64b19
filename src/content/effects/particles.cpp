/*
 * Builds particle systems on child objects and the ramps that shape them over a life, which runs
 * from 0 to 1. The colour ramps stay white and vary only in alpha, so they leave a particle's own
 * hue alone.
 */
#include "content/effects/particles.h"

Ramp<Color> FadeOutFrom(float fadeFrom) { return {{fadeFrom, kWhite}, {1, kWhite.WithAlpha(0)}}; }

Ramp<Color> FadeInAndOut() {
  return {{0, kWhite.WithAlpha(0)}, {0.25f, kWhite}, {0.6f, kWhite}, {1, kWhite.WithAlpha(0)}};
}

Ramp<float> SwellFrom(float start) {
  // The middle keys are shares of the way from `start` to 1. A start of 0.2 gives 0.54 at 15% of
  // the life and 0.81 at 45%.
  return {{0, start}, {0.15f, Lerp(start, 1.0f, 0.42f)}, {0.45f, Lerp(start, 1.0f, 0.76f)}, {1, 1}};
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, SharedMaterial material, Vec3 position) {
  auto& particles = parent.AddChild(std::move(name), position).Add<ParticleSystem>();
  particles.material = std::move(material);
  particles.castsShadows = false;
  return particles;
}

ParticleSystem& AddPuffTrail(SceneObject& parent, Vec3 position, Color color, float size) {
  ParticleSystem& trail = AddParticles(parent, "Trail", Material::Sprite(PuffSprite()), position);
  trail.loops = true;
  trail.rate = 36;
  trail.shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.2f * size};
  trail.lifetime = {0.2f, 0.35f};
  trail.size = {0.7f * size, size};
  trail.rotation = {0, 360};
  trail.color = color;
  trail.sizeOverLife = SwellFrom(0.4f);
  trail.colorOverLife = FadeInAndOut();
  return trail;
}
