/*
 * Sets up looping emitters of soft sprites that fade in and out: a single one for a plume, whose
 * spread and speed scale with its size, and a chain of ever larger ones for the motes along a
 * dive.
 */
#include "content/cliffs/kit/air.h"

#include "content/effects/particles.h"

void AddPlume(SceneObject& cliff, Vec3 position, Color color, float size) {
  ParticleSystem& plume = AddParticles(cliff, "Plume", Material::Sprite(PuffSprite()), position);
  plume.loops = true;
  plume.rate = 1.8f;
  plume.shape = {.radius = 0.25f * size, .angle{0, 18}};
  plume.lifetime = {3, 4.5f};
  plume.speed = {0.4f * size, 0.6f * size};
  plume.size = {size, 1.4f * size};
  plume.rotation = {0, 360};
  plume.spin = {-12, 12};
  plume.color = color;
  plume.sizeOverLife = SwellFrom(0.35f);
  plume.colorOverLife = FadeInAndOut();
}

void AddMotes(SceneObject& cliff, Vec3 stand, float drop, Color color, float sinking) {
  // The gaps widen with depth: a drop of 60 gets emitters at 8, 26 and 53 metres, and one of 8 or
  // less gets none.
  for (float depth = 8; depth < drop; depth = 1.5f * depth + 14) {
    const Vec3 center = stand + Vec3(0, -depth, 2 + 0.25f * depth);
    ParticleSystem& motes = AddParticles(cliff, "Motes", Material::Sprite(GlowSprite()), center);
    motes.loops = true;
    motes.rate = 16;
    motes.shape = {.kind = EmitterShape::Kind::Sphere, .radius = 4 + 0.25f * depth};
    motes.lifetime = {2.5f, 4};
    motes.speed = 0.3f;
    motes.drag = 1;
    motes.gravity = sinking;
    motes.wobble = 0.3f;
    motes.size = {0.12f + 0.004f * depth, 0.2f + 0.008f * depth};
    motes.color = color;
    motes.colorOverLife = FadeInAndOut();
  }
}
