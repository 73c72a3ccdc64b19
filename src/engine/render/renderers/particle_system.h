#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/ramp.h"
#include "engine/render/renderers/renderer.h"

/// Each particle draws its own value between the two ends. One number gives them all the same.
struct Spread {
  float min;
  float max;

  Spread(float both) : min(both), max(both) {}
  Spread(float from, float to) : min(from), max(to) {}
};

/// Where particles start and which way they fly, about the emitter's `axis`.
struct EmitterShape {
  enum class Kind {
    Cone,    ///< From a disc, along the axis, leaning outward by `angle`. With `isHollow`, a crown.
    Sphere,  ///< Outward.
  };

  Kind kind = Kind::Cone;
  float radius = 0;
  Spread angle{0, 25};    ///< 90 flies flat across the axis.
  bool isHollow = false;  ///< Start on the rim or the shell only.
  Vec3 axis = kUp;        ///< In the emitter's space. An effect spawned looking along a normal wants `kForward`.
};

/// Emits and shows one kind of particle; an effect is several of these on child objects. The object's scale scales the
/// whole effect. Flight is a closed formula of age, so particles cost nothing until they are drawn.
class ParticleSystem : public Renderer {
 public:
  enum class Look {
    Billboard,  ///< Faces the camera.
    Stretched,  ///< Faces the camera with the texture's top pointing along its flight.
    Flat,       ///< Lies across the shape's axis, like a ring on water.
    Mesh,       ///< A copy of `mesh`, turned about the shape's axis, or any way if it `tumbles`.
  };
  struct Burst {
    int count = 1;
    float time = 0;  ///< Seconds into each cycle.
  };

  // Emission
  bool playsOnEnable = true;
  bool loops = false;
  float duration = 1;  ///< Seconds that a cycle of emission lasts.
  float rate = 0;      ///< Particles a second.
  std::vector<Burst> bursts;
  int maxParticles = 500;
  EmitterShape shape;
  bool followsEmitter = false;  ///< Particles move with the object, rather than stay where they were emitted.

  // Flight
  Spread lifetime = 1;
  Spread speed = 0;
  float gravity = 0;  ///< Metres a second squared, downward in the world. Below zero, particles rise.
  float drag = 0;     ///< Per second.
  float wobble = 0;   ///< Metres of sideways sway, as of a bubble.

  // Appearance
  Look look = Look::Billboard;
  SharedMesh mesh;
  bool tumbles = false;
  float stretch = 0.05f;  ///< Seconds of flight that a stretched particle is longer than wide.
  Spread size = 1;        ///< A sprite's width in metres, or a mesh's scale.
  Spread rotation = 0;
  Spread spin = 0;  ///< Degrees a second.
  Color color = kWhite;
  std::optional<Color> otherColor;  ///< Each particle takes a random blend of the two.
  Ramp<float> sizeOverLife{1.0f};
  Ramp<float> heightOverLife{1.0f};  ///< A further factor on a mesh's or sprite's own y, so that a crown can collapse.
  Ramp<Color> colorOverLife{kWhite};

  // Each of these also acts on the systems of the object's descendants.
  void Play();     ///< Starts emitting from the beginning, unless it is emitting already.
  void Stop();     ///< Stops emitting; the particles live out their time.
  void Clear();    ///< Removes the particles.
  void Restart();  ///< Stops, clears and plays.

  bool IsPlaying() const { return isEmitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

 private:
  /// As it was at birth: in the world, or in the emitter's space if it follows that.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Quat orientation;  ///< Turns +Y to the axis that it spins about.
    Color color;
    double birth;
    float lifetime;
    float size;
    float rotation;
    float spin;
    float phase;
  };
  /// As it is now, in the world.
  struct Sample {
    Vec3 position;
    Vec3 velocity;
    Quat orientation;
    Color color;
    Vec2 size;
    float rotation;
  };

  const Material& DefaultMaterial() const override;
  template <class Action>
  void ForEachInFamily(const Action& action);
  void BeginEmitting();
  void EmitBetween(double from, double to);
  void Emit(double birth);
  Ray DrawLaunch();  ///< About +Y.
  Particle InWorld(Particle particle) const;
  float Draw(Spread spread) { return random.Range(spread.min, spread.max); }
  Sample SampleOf(const Particle& particle) const;
  void SubmitSprites(DrawList& list);
  void SubmitMeshes(DrawList& list);

  RandomStream random{0};
  std::vector<Particle> particles;
  double time = 0;  ///< Its own clock, which runs while it plays.
  double emissionStart = 0;
  bool isEmitting = false;
};
