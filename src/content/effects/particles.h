#pragma once

// The shared makings of particle effects.

#include <string>

#include "content/world/sprites.h"
#include "engine/render/renderers/particle_system.h"

/// Opaque until `fadeFrom` of a particle's life, then fading out.
Ramp<Color> FadeOutFrom(float fadeFrom);
Ramp<Color> FadeInAndOut();
/// Grows from `start` to full size, quickly at first.
Ramp<float> SwellFrom(float start);

/// A particle system on a new child of `parent`.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, SharedMaterial material, Vec3 position = {});
/// Puffs that are left behind as `parent` moves.
ParticleSystem& AddPuffTrail(SceneObject& parent, Vec3 position, Color color, float size);
