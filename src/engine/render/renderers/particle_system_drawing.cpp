/*
 * Turns stored birth states into what is seen now. `SampleOf` computes a particle's present state
 * from its age, so nothing is stepped or written back, and both the bounds and the drawing call
 * it. `Submit` writes sprites or mesh copies into the draw list in world space, then closes the
 * batch with one material and no shadow.
 */
#include "engine/render/draw_list.h"
#include "engine/render/renderers/particle_system.h"

namespace {

constexpr float kWobbleSpeed = 5;  ///< Radians a second.

void AddSprite(DrawList& list, Vec3 center, Vec3 right, Vec3 up, Color color) {
  const Vec3 normal = Cross(up, right);
  const PackedColor packed = Pack(color);
  const uint32_t first = list.AddVertex({center - right - up, normal, packed, {0, 1}});
  list.AddVertex({center - right + up, normal, packed, {0, 0}});
  list.AddVertex({center + right + up, normal, packed, {1, 0}});
  list.AddVertex({center + right - up, normal, packed, {1, 1}});
  list.AddTriangle(first, first + 1, first + 2);
  list.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

Bounds ParticleSystem::WorldBounds() const {
  // The length of a mesh's largest extents from its origin bounds it however it is turned: extents
  // of 1, 2 and 1 reach 2.45.
  const float reach = look == Look::Mesh && mesh ? Length(glm::max(-mesh->bounds.min, mesh->bounds.max)) : 0.5f;
  Bounds bounds{Object().Position(), Object().Position()};
  for (const Particle& particle : particles) {
    const Sample sample = SampleOf(particle);
    const float radius = reach * std::max(sample.size.x, sample.size.y);
    bounds.Enclose({sample.position - radius, sample.position + radius});
  }
  return bounds;
}

void ParticleSystem::Submit(DrawList& list) {
  if (look == Look::Mesh) {
    SubmitMeshes(list);
  } else {
    SubmitSprites(list);
  }
  list.FinishGenerated(ShownMaterial(), false);
}

const Material& ParticleSystem::DefaultMaterial() const {
  static const Material kPlain = *Material::Sprite();
  return kPlain;
}

ParticleSystem::Sample ParticleSystem::SampleOf(const Particle& stored) const {
  // A following particle is placed anew by the object's present pose; any other was put in the
  // world at birth.
  const Particle particle = followsEmitter ? InWorld(stored) : stored;
  const auto age = static_cast<float>(time - particle.birth);
  const float life = Progress(age, particle.lifetime);
  const float scale = Object().Scale().x;

  // The solution of v' = pull - drag * v. `coasted` is how far a unit of launch speed has carried it.
  const Vec3 pull = kDown * gravity * scale;
  // Near zero drag the formulas would divide by almost nothing, so plain motion without drag is
  // used there.
  const bool hasDrag = drag > 0.01f;
  const float slowing = hasDrag ? std::exp(-drag * age) : 1;
  // With drag 2 at age 1, `slowing` is 0.135, `coasted` 0.432 and `pulled` 0.284, against 1, 1 and
  // 0.5 without drag.
  const float coasted = hasDrag ? (1 - slowing) / drag : age;
  const float pulled = hasDrag ? (age - coasted) / drag : age * age / 2;
  Vec3 position = particle.position + particle.velocity * coasted + pull * pulled;
  if (wobble > 0) {
    const float angle = particle.phase + age * kWobbleSpeed;
    // The sway is left out of the returned velocity, so a stretched sprite does not turn with it.
    position += Vec3(std::sin(angle), 0, std::cos(angle * 0.8f)) * wobble * scale;
  }

  return {
      .position = position,
      .velocity = particle.velocity * slowing + pull * coasted,
      .orientation = particle.orientation,
      .color = particle.color * colorOverLife.At(life),
      .size = particle.size * sizeOverLife.At(life) * Vec2(1, heightOverLife.At(life)),
      .rotation = particle.rotation + particle.spin * age,
  };
}

void ParticleSystem::SubmitSprites(DrawList& list) {
  for (const Particle& particle : particles) {
    const Sample sample = SampleOf(particle);
    const Vec2 half = sample.size / 2.0f;
    const Vec3 facing = look == Look::Stretched ? Normalized(list.view.position - sample.position) : Vec3();
    // What remains is the flight as seen across the view. Flying straight at the camera leaves no
    // direction, and the sprite is then drawn as a billboard.
    const Vec3 seenVelocity = sample.velocity - facing * Dot(sample.velocity, facing);

    if (look == Look::Flat) {
      const Quat pose = sample.orientation * AngleAxis(sample.rotation, kUp);
      AddSprite(list, sample.position, pose * kRight * half.x, pose * kForward * half.y, sample.color);
    } else if (look == Look::Stretched && Length(seenVelocity) > 0.01f) {
      const Vec3 along = Normalized(seenVelocity);
      // A sprite 0.2 high, seen at speed 10 with `stretch` 0.05, gets a half length of 0.1 + 0.25,
      // so 0.7 in all.
      AddSprite(list, sample.position, Cross(facing, along) * half.x, along * half.y + seenVelocity * stretch / 2.0f,
                sample.color);
    } else {
      const Quat pose = list.view.rotation * AngleAxis(sample.rotation, kForward);
      AddSprite(list, sample.position, pose * kRight * half.x, pose * kUp * half.y, sample.color);
    }
  }
}

void ParticleSystem::SubmitMeshes(DrawList& list) {
  if (!mesh) return;
  for (const Particle& particle : particles) {
    const Sample sample = SampleOf(particle);
    // Width serves for depth too, so `heightOverLife` squashes only y.
    const Mat4 toWorld = Compose(sample.position, sample.orientation * AngleAxis(sample.rotation, kUp),
                                 {sample.size.x, sample.size.y, sample.size.x});
    // `NextVertex` is read before this copy's vertices are added, so the indices start at its
    // first one.
    list.AddTriangles(mesh->indices, list.NextVertex());
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
      list.AddVertex(Vertex::Of(*mesh, i, sample.color).Transformed(toWorld));
    }
  }
}
