/*
 * Hangs a looping particle emitter on a stone, which must have a `RigidBody`, and starts it with a
 * spin on the first frame that finds the body no longer kinematic.
 */
#include "content/stones/stone_trail.h"

#include "content/effects/particles.h"
#include "content/world/markers.h"
#include "content/world/sprites.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/particle_system.h"

namespace {

class StoneTrail : public Component {
 public:
  Handle<ParticleSystem> dots;

 private:
  static constexpr float kDotSizePerMetre = 0.034f;  // Of distance from the camera.

  void OnStart() override { body = Object().Get<RigidBody>(); }

  void OnFrame() override {
    if (body->IsKinematic()) return;
    // The exchange yields the old value, so the spin and the start happen once, not on each frame
    // of flight.
    if (!std::exchange(isFlying, true)) {
      body->SetAngularVelocity({6, 2, 3});
      dots->Play();
    }
    // At ten metres a dot has size 0.34, at twenty 0.68, so it looks equally big near and far.
    dots->size = DistanceFromCamera(Object().Position()) * kDotSizePerMetre;
  }

  Handle<RigidBody> body;
  bool isFlying = false;
};

}  // namespace

void AddStoneTrail(SceneObject& stone, Color color) {
  stone.Add<StoneTrail>().dots = stone.AddChild("Trail").Add<ParticleSystem>([color](ParticleSystem& dots) {
    dots.material = Material::Sprite(GlowSprite());
    dots.playsOnEnable = false;
    dots.loops = true;
    dots.rate = 45;
    dots.lifetime = 0.8f;
    dots.color = color;
    dots.sizeOverLife = {{0, 0.5f}, {0.08f, 1}, {1, 0.3f}};
    dots.colorOverLife = FadeOutFrom(0);
  });
}
