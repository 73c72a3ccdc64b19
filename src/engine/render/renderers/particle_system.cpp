/*
 * Runs the life of particles on a clock that advances only while the system plays. At each frame's
 * end `OnAfterFrame` moves the clock, drops expired particles, then emits for the stretch of time
 * just passed. `Emit` draws a launch about +Y, turns it to the shape's axis and stores the state
 * at birth, which is not updated afterwards.
 */
#include "engine/render/renderers/particle_system.h"

// Inactive objects are visited as well, which is why `Play` tests `IsLive` itself.
template <class Action>
void ParticleSystem::ForEachInFamily(const Action& action) {
  Object().Visit(Inactive::Include, [&action](const SceneObject& member) {
    for (Component* component : member.Components()) {
      if (auto* system = dynamic_cast<ParticleSystem*>(component)) action(*system);
    }
  });
}

void ParticleSystem::Play() {
  ForEachInFamily([](ParticleSystem& system) {
    if (system.IsLive() && !system.isEmitting) system.BeginEmitting();
  });
}

void ParticleSystem::Stop() {
  ForEachInFamily([](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
  ForEachInFamily([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Restart() {
  // `Play` skips a system that is still emitting, so without `Stop` first its emission would not
  // begin anew.
  Stop();
  Clear();
  Play();
}

void ParticleSystem::OnCreate() { random = RandomStream(Serial()); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playsOnEnable) BeginEmitting();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  isEmitting = false;
  particles.clear();
}

void ParticleSystem::OnAfterFrame() {
  if (!IsPlaying()) return;
  const double before = time;
  time += Time::Delta();
  // Expired particles go first, so that their places under `maxParticles` are free for this
  // frame's births.
  std::erase_if(particles, [this](const Particle& particle) { return time - particle.birth >= particle.lifetime; });
  if (isEmitting) EmitBetween(before, time);
}

// Nothing is emitted until the frame's end, so an effect may be played first and placed afterwards.
void ParticleSystem::BeginEmitting() {
  isEmitting = true;
  emissionStart = time;
}

void ParticleSystem::EmitBetween(double from, double to) {
  const double cycle = std::max(duration, 0.01f);
  const double first = from - emissionStart;
  const double last = to - emissionStart;

  // Calls `emit` for each of `offset`, `offset + period`... that this frame covers.
  const auto forEachBeat = [&](double offset, double period, double end, const auto& emit) {
    // A beat on `end` itself is left to the next frame, so that it does not fire twice. At 10 a
    // second, a frame from 0.25 to 0.42 starts at ceil(2.5) = 3 and emits at 0.3 and 0.4.
    for (double beat = std::max(std::ceil((first - offset) / period), 0.0); offset + beat * period < end; ++beat) {
      emit(emissionStart + offset + beat * period);
    }
  };

  const double end = loops ? last : std::min(last, cycle);
  if (rate > 0) forEachBeat(0, 1 / rate, end, [this](double birth) { Emit(birth); });
  for (const Burst& burst : bursts) {
    forEachBeat(burst.time, cycle, end, [&](double birth) {
      for (int i = 0; i < burst.count; ++i) Emit(birth);
    });
  }
  isEmitting = loops || last < cycle;
}

void ParticleSystem::Emit(double birth) {
  if (ParticleCount() >= maxParticles) return;
  particles.reserve(maxParticles);
  const Quat toAxis = FromToRotation(kUp, shape.axis);
  const Ray launch = DrawLaunch();
  Particle particle{
      .position = toAxis * launch.origin,
      .velocity = toAxis * launch.direction * Draw(speed),
      .orientation = tumbles ? random.Rotation() : toAxis,
      .color = otherColor ? Lerp(color, *otherColor, random.Value()) : color,
      .birth = birth,
      .lifetime = Draw(lifetime),
      .size = Draw(size),
      .rotation = Draw(rotation),
      .spin = Draw(spin),
      .phase = random.Range(0.0f, kTau),
  };
  // This fixes the space of the stored values, and `SampleOf` reads them by the same flag, so
  // `followsEmitter` must not change while particles live.
  particles.push_back(followsEmitter ? particle : InWorld(particle));
}

Ray ParticleSystem::DrawLaunch() {
  if (shape.kind == EmitterShape::Kind::Cone) {
    const Quat heading = AngleAxis(random.Range(0.0f, 360.0f), kUp);
    // The square root spreads starts evenly over the disc: with radius 2, a draw of 0.25 gives
    // distance 1, whose circle holds a quarter of the area.
    const float distance = shape.radius * (shape.isHollow ? 1 : std::sqrt(random.Value()));
    return {heading * kForward * distance, heading * AngleAxis(Draw(shape.angle), kRight) * kUp};
  }
  const Vec3 direction = random.OnUnitSphere();
  return {direction * shape.radius * (shape.isHollow ? 1 : std::cbrt(random.Value())), direction};
}

ParticleSystem::Particle ParticleSystem::InWorld(Particle particle) const {
  const Mat4& toWorld = Object().WorldMatrix();
  particle.position = toWorld * Vec4(particle.position, 1);
  // A w of 0 leaves out the object's translation but keeps its scale.
  particle.velocity = toWorld * Vec4(particle.velocity, 0);
  particle.orientation = Object().Rotation() * particle.orientation;
  particle.size *= Object().Scale().x;
  return particle;
}
