/*
 * Defines the template for a falling boulder: a jittered rock mesh, a trail of puffs, a bouncing
 * sphere body that starts out spinning, and the FallingRock component.
 */
#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"
#include "content/effects/particles.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "flow/scene_contract.h"
#include "presentation/happenings/falling_rock.h"

namespace {

void ModelBoulder(MeshBuilder& boulder) {
  boulder.Icosphere(0.62f, 1)
      .Jitter(0.12f, 4)
      .Scale(1.15f, 0.8f, 0.95f)
      .Gradient(Color::Hex(0x7D6553), Color::Hex(0xB89A7A))
      .Speckle(0.12f);
  // Chips that have broken off tumble along with it.
  boulder.Icosphere(0.2f, 0).Jitter(0.05f, 1).Move(1.05f, 0.5f, 0.3f).Paint(Color::Hex(0x9C8068));
  boulder.Icosphere(0.13f, 0).Jitter(0.04f, 2).Move(-0.6f, -0.3f, 0.95f).Paint(Color::Hex(0xB89A7A));
}

void BuildBoulder(SceneObject& boulder) {
  AddMesh(boulder, ActorMesh("Boulder", ModelBoulder));
  AddPuffTrail(boulder, {}, Color::Hex(0xF5DDB5, 0.55f), 1.5f);

  // The layer is set here by hand, since AddPropBody would give the boulder a box to collide with.
  boulder.layer = Layer::kProp;
  auto& shape = boulder.Add<SphereCollider>();
  // The rock's half-widths are about 0.71, 0.5 and 0.59 before jitter, so the sphere is a
  // compromise: corners can dip slightly into a cliff.
  shape.radius = 0.55f;
  shape.bounce = 0.6f;
  auto& body = boulder.Add<RigidBody>();
  body.mass = 20;
  body.drag = 0.15f;
  body.SetAngularVelocity({2.2f, 0.6f, 1.4f});
  boulder.Add<FallingRock>();
}

}  // namespace

Template BoulderTemplate() { return MakeTemplate("Boulder", BuildBoulder); }
