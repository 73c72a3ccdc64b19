/*
 * Furnishes a cliff with moving and floating props. Each public function hangs a child under the
 * cliff, lets a builder from the actors model it, then adds what makes it behave: a body or
 * collider where it needs one, and a controller tuned by the numbers here. Flyers and the shark
 * start with kinematic bodies, while the boat and the buoy get prop bodies carried by float
 * points. The object is returned, so a caller can adjust it further.
 */
#include "content/scenery/scenery.h"

#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"
#include "content/actors/afloat.h"
#include "content/actors/dive_time.h"
#include "content/effects/particles.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "flow/scene_contract.h"
#include "presentation/decoration/global_flock.h"
#include "presentation/decoration/light_tilt.h"
#include "presentation/scenery/balloon_controller.h"
#include "presentation/scenery/helicopter_controller.h"
#include "presentation/scenery/rock_spawner.h"
#include "presentation/scenery/seagull_controller.h"
#include "presentation/scenery/shark_jumper.h"

namespace {

/// A school returns in full view once the tide has settled, so each fish swells up as if from the deep.
class Surfacing : public Component {
  static constexpr float kSeconds = 1.2f;

  // The scale is read here and not at creation, so whatever size the fish was given before its
  // start is the one it grows to. Halfway through, SmoothStep(0.5) = 0.5 shows it at half that
  // size. The floor of 0.01 keeps the scale from ever being zero.
  void OnStart() override {
    StartRoutine(Tween(kSeconds, [this, full = Object().LocalScale()](float progress) {
      Object().SetLocalScale(full * std::max(SmoothStep(progress), 0.01f));
    }));
  }
};

constexpr Color kFlame = Color::Hex(0xFFB347);

// Kinematic from the start, so gravity leaves the prop to its controller. Mass and drag matter
// only once the body is released to the physics.
void AddFlyingBody(SceneObject& prop, float mass, float drag) {
  auto& body = prop.Add<RigidBody>();
  body.mass = mass;
  body.drag = drag;
  body.SetKinematic(true);
}

// Draws from the flock's shared stream, so each gull continues where the last one stopped. Adding,
// removing or reordering a draw changes every gull after it. With a radius of 4, a circle's centre
// shifts by up to 2.4 m sideways and 2 m in height.
void AddGull(SceneObject& flock, RandomStream& random, float radius) {
  // Every gull starts on the +X side of its circle, so the circles lie apart.
  SceneObject& gull = flock.AddChild("Gull", random.InsideUnitSphere() * Vec3(0.6f * radius, 2, 0.6f * radius));
  gull.layer = Layer::kBird;
  gull.SetLocalScale(Vec3(1.3f));
  BuildGull(gull);
  // The Animator is used unchecked, so BuildGull has to come first and leave one on the gull
  // itself. Unequal speeds keep the wings from beating in step.
  gull.Get<Animator>()->speed = random.Range(0.8f, 1.2f);
  gull.Add<SphereCollider>().radius = 0.25f;
  AddFlyingBody(gull, 0.5f, 0.4f);

  auto& flight = gull.Add<SeagullController>();
  flight.circleRadius = radius * random.Range(0.7f, 1.1f);
  // Speed times radius stays at 3.2, so a wide circle is not flown faster than a tight one: a
  // radius of 4 gives 0.8, a radius of 2 gives 1.6. The random range scales along, to 0.24 and
  // 0.48.
  flight.circleSpeed = 3.2f / flight.circleRadius;
  flight.circleSpeedRandomRange = 0.3f * flight.circleSpeed;
}

/// A box that only marks out a space.
void AddVolume(SceneObject& object, Vec3 size) {
  auto& box = object.Add<BoxCollider>();
  box.size = size;
  // Switched off so that nothing collides with it; only its measures are of use.
  box.SetEnabled(false);
}

void ModelLampPost(MeshBuilder& lamp) {
  lamp.Rod({0, -0.1f, 0}, {0, 0.8f, 0}, 0.05f, 0.04f, 6).Paint(kBark);
  lamp.Cylinder(0.1f, 0.04f, 6).Move(0, 0.8f, 0).Paint(kIron);
  lamp.Cone(0.04f, 0.07f, 6).Move(0, 1.09f, 0).Paint(kIron);
}

void ModelLampGlass(MeshBuilder& glass) {
  // The profile runs from a height of 0.82 to 1.06, between the iron collar at 0.8 and the cap at
  // 1.09. Change one of the three and the others must follow.
  glass.Lathe({{0.09f, 0.82f}, {0.13f, 0.95f}, {0.03f, 1.06f}}, 6).Gradient(kFlame, Color::Hex(0xFFF3B8));
}

}  // namespace

SceneObject& AddBalloon(SceneObject& cliff, Vec3 position, int look) {
  SceneObject& balloon = cliff.AddChild("Balloon", position);
  BuildBalloon(balloon, look);
  auto& envelope = balloon.Add<SphereCollider>();
  // The sphere reaches from 2.55 to 7.45 m above the basket's origin, so it covers the envelope
  // and leaves the basket out.
  envelope.center = kUp * 5.0f;
  envelope.radius = 2.45f;
  envelope.bounce = 0.8f;
  AddFlyingBody(balloon, 3, 0.5f);

  auto& flight = balloon.Add<BalloonController>();
  flight.moveDistance = 3;
  flight.moveDuration = 8;
  return balloon;
}

SceneObject& AddHelicopter(SceneObject& cliff, Vec3 position, float sway) {
  SceneObject& helicopter = cliff.AddChild("Helicopter", position, Euler(0, 25, 0));
  BuildHelicopter(helicopter);
  auto& hull = helicopter.Add<BoxCollider>();
  // Set back along Z to take in the tail: the box runs from -3.2 to 2.2.
  hull.center = {0, 0.1f, -0.5f};
  hull.size = {2, 2.4f, 5.4f};
  AddFlyingBody(helicopter, 6, 0.1f);

  auto& flight = helicopter.Add<HelicopterController>();
  flight.moveDistance = sway;
  flight.moveDuration = 6;
  flight.fallRotationSpeed = 240;
  return helicopter;
}

SceneObject& AddGulls(SceneObject& cliff, Vec3 center, int count, float radius) {
  SceneObject& flock = cliff.AddChild("Gulls", center);
  // Seeded by the place, so a flock looks the same each time its level is built. A centre at (3,
  // 4, 0) is 5 m out and gives 500; centres equally far from the cliff's origin share a seed.
  RandomStream random(static_cast<uint64_t>(Length(center) * 100));
  for (int i = 0; i < count; ++i) AddGull(flock, random, radius);
  return flock;
}

SceneObject& AddLeapingShark(SceneObject& cliff, Vec3 position, float drop) {
  SceneObject& shark = cliff.AddChild("LeapingShark", position + kUp * 0.16f);
  BuildShark(shark, SharkLeap::Thrash);
  shark.Add<RigidBody>().SetKinematic(true);

  auto& jumper = shark.Add<SharkJumper>();
  jumper.swimRadius = 4;
  jumper.swimSpeed = 0.6f;
  jumper.bobAmplitudeY = 0.08f;
  jumper.bobSpeedY = 1.5f;
  // Counted from the diver's jump: a dive of 3.5 s gives a delay of 1.5 s, so the leap begins 2 s
  // before the diver is due at the water.
  jumper.delayAfterPlayerJump = DiveTime(drop) - 2;
  jumper.jumpForce = 11;
  jumper.rotationSpeed = 62;
  jumper.splashScale = 1;
  return shark;
}

SceneObject& AddFishSchool(SceneObject& cliff, Vec3 position, int count) {
  // Both volumes are flat, so the fish stay level, at the surface.
  SceneObject& school = cliff.AddChild("FishSchool", position + kUp * 0.07f);
  SceneObject& waters = school.AddChild("FishSystem");  // "System" keeps the stage cleanup off the fish.
  AddVolume(school, {7, 0, 7});
  AddVolume(waters, {8, 0, 8});

  auto& flock = school.Add<GlobalFlock>();
  flock.FreedomBox = waters;
  // The goal goes by the name that GlobalFlock defines, and lies below the waters, so it moves
  // with them.
  flock.goalPositionDebug = waters.AddChild(std::string(GlobalFlock::kGoalName));
  flock.NumSpawn = count;
  flock.Velocity = 2;
  flock.TurnSpeed = 6;
  flock.TurnProximity = 2;
  flock.GoalFrequency = 50;
  for (const int look : {0, 1}) {
    // The look is captured by value, because the template is built from long after this loop has
    // ended. Surfacing belongs to the template, so each fish swells up from its own start.
    flock.Prefabs.push_back(MakeTemplate("Fish", [look](SceneObject& fish) {
      BuildFish(fish, look);
      fish.Add<Surfacing>();
    }));
  }
  return school;
}

SceneObject& AddBoat(SceneObject& cliff, Vec3 position, float yaw, int look) {
  SceneObject& boat = cliff.AddChild("Boat", position, Euler(0, yaw, 0));
  BuildBoat(boat, look);
  AddPropBody(boat, {}, {1.6f, 0.8f, 3.8f}).angularDrag = 1.5f;
  // One float point near each corner of the hull, inside its box of 1.6 by 3.8 m. Their spread is
  // what rights the boat when it tips.
  SetAfloat(boat, {{-0.6f, -0.5f, -1.3f}, {0.6f, -0.5f, -1.3f}, {-0.6f, -0.5f, 1.3f}, {0.6f, -0.5f, 1.3f}}, 0.42f, 3);
  return boat;
}

SceneObject& AddBuoy(SceneObject& cliff, Vec3 position) {
  SceneObject& buoy = cliff.AddChild("Buoy", position);
  BuildBuoy(buoy);
  AddPropBody(buoy, {}, {1.4f, 0.8f, 1.4f}).angularDrag = 1;
  // Three points are enough to hold it level, as they balance about the middle: 0.8 - 0.4 - 0.4 =
  // 0 along Z.
  SetAfloat(buoy, {{0, -0.3f, 0.8f}, {0.7f, -0.3f, -0.4f}, {-0.7f, -0.3f, -0.4f}}, 0.3f, 3);
  return buoy;
}

SceneObject& AddFallingRocks(SceneObject& cliff, Vec3 position, float radius, float interval) {
  SceneObject& source = cliff.AddChild("FallingRocks", position);
  auto& spawner = source.Add<RockSpawner>();
  spawner.rockPrefab = BoulderTemplate();
  spawner.spawnRadius = radius;
  spawner.spawnHeight = 0;
  spawner.spawnInterval = interval;
  spawner.minScale = 0.5f;
  spawner.maxScale = 1.1f;
  spawner.minInitialSpeed = 1;
  spawner.maxInitialSpeed = 3;
  return source;
}

SceneObject& AddLamp(SceneObject& cliff, Vec3 position) {
  SceneObject& lamp = cliff.AddChild("Lamp", position);
  AddMesh(lamp, ActorMesh("LampPost", ModelLampPost));
  AddMesh(lamp.AddChild("Glass"), ActorMesh("LampGlass", ModelLampGlass), Material::Unlit()).castsShadows = false;

  ParticleSystem& halo = AddParticles(lamp, "Halo", Material::Sprite(GlowSprite(), Blend::Additive), kUp * 0.95f);
  halo.loops = true;
  // At 7 a second, each living about 0.35 s, some two or three glows overlap at a time. Blended
  // additively, they make an uneven shimmer.
  halo.rate = 7;
  halo.lifetime = {0.25f, 0.45f};
  halo.size = {0.7f, 1};
  halo.color = kFlame.WithAlpha(0.4f);
  halo.colorOverLife = FadeInAndOut();

  // The light sits on the halo's object, so it shines from within the glass, 0.95 m up, and not
  // from the foot of the post.
  auto& light = halo.Object().Add<Light>();
  light.kind = Light::Kind::Point;
  light.color = kFlame;
  light.intensity = 0.7f;
  light.range = 3;
  auto& flicker = halo.Object().Add<LightTilt>();
  flicker.Tempo = 9;
  flicker.Fluctuation = 0.12f;
  return lamp;
}
