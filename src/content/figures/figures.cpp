/*
 * Assembles the people: the player as diver and as thrower, other divers, and onlookers. Each
 * builder adds a body and an animator with its graph first, then the components that need them,
 * and links these through handles. The helpers hold what several figures share, such as the stone
 * in the hand, the flying body and the ragdoll. The order matters, because later parts copy or
 * point to what earlier ones have set on the root.
 */
#include "content/figures/figures.h"

#include "content/figures/clips.h"
#include "content/figures/dive_timing.h"
#include "content/figures/going_limp.h"
#include "content/figures/graphs.h"
#include "content/figures/person.h"
#include "content/stones/stones.h"
#include "diver/cliff_proximity_slow_motion.h"
#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/jump_human_kill_zone_detector.h"
#include "diver/jump_human_stuck_detector.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "diver/ragdoll/jump_human_ragdoll_swipe_controller.h"
#include "diver/ragdoll/ragdoll_tap_reset_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "flow/levels/level_table.h"
#include "flow/scene_contract.h"
#include "throwing/jump_human_throw_controller.h"
#include "throwing/npc_diver_controller.h"
#include "throwing/npc_simple_throw_controller.h"

namespace {

constexpr float kRiskyDistance = 2.2f;  ///< Metres from the diver's middle to the rock.

// Returns the animator so that callers can relay its events or hand it to other components.
Animator& Animate(SceneObject& root, const Person& person, SharedGraph graph) {
  return root.Add<Animator>([&](Animator& animator) {
    animator.graph = std::move(graph);
    animator.hips = person.bones[Skeleton::kHips];
  });
}

/// Sends the clips' event of this name to a method of `receiver`.
template <class T, class Method>
void Relay(Animator& animator, std::string event, T& receiver, Method method) {
  // Captures a handle and not a reference, so an event that arrives after the receiver is gone
  // does nothing.
  animator.OnEvent(std::move(event), [target = Handle<T>(receiver), method] {
    if (target) std::invoke(method, *target);
  });
}

/// Returns the stone; its parent marks the palm.
SceneObject& AddHandStone(const Person& person) {
  // The locator is a child of the hand bone and so follows the animated palm. Controllers get both
  // objects: the stone to hide, and the locator for the place of the hand.
  SceneObject& palm = person.bones[Skeleton::kRightHand]->AddChild("HandLocator", {-0.105f, -0.085f, 0});
  // The clip that tosses the stone finds it by this name.
  SceneObject& stone = palm.AddChild(std::string(Clips::kHandStone));
  AddMesh(stone, StoneMesh(0));
  return stone;
}

/// A body that waits for its launch, and the capsule that it flies in, from `clearance` above the feet to the head.
CapsuleCollider& AddFlyingBody(SceneObject& root, Animator& animator, float clearance) {
  constexpr float kHeight = 1.75f;
  // Kinematic and without gravity until something launches it. DiveTiming also takes the kinematic
  // state as the sign that no dive is under way.
  auto& body = root.Add<RigidBody>([](RigidBody& made) {
    made.SetKinematic(true);
    made.useGravity = false;
    made.maxAngularSpeed = 3;
  });
  root.Add<DiveTiming>([&](DiveTiming& timing) {
    timing.animator = animator;
    timing.body = body;
  });
  // The top stays at 1.75 m whatever the clearance. With 0.2 the height is 1.55 and the centre
  // 0.975, so the capsule spans 0.2 to 1.75.
  return root.Add<CapsuleCollider>([clearance](CapsuleCollider& capsule) {
    capsule.radius = 0.3f;
    capsule.height = kHeight - clearance;
    capsule.center = kUp * (kHeight + clearance) / 2.0f;
  });
}

/// The ragdoll that waits inside a diver, and what lets it out when the diver strikes the cliff.
JumpHumanCliffImpactDetector& AddCliffImpact(SceneObject& root, const Person& person, const Look& look) {
  // The lambda copies the look, tag and layer, since the template may be built long after this
  // call. The root's tag and layer must therefore be set before this runs.
  const Template ragdollTemplate = MakeTemplate(
      "JumpHumanRagdoll",
      [look, tag = root.tag, layer = root.layer](SceneObject& ragdoll) { BuildRagdoll(ragdoll, look, tag, layer); });
  SceneObject& ragdoll = root.AddChild(ragdollTemplate->name);
  // Switched off before anything is built into it, so that its parts are added to an inactive
  // object.
  ragdoll.SetActive(false);
  ragdollTemplate->build(ragdoll);

  auto& detector = root.Add<JumpHumanCliffImpactDetector>([&](JumpHumanCliffImpactDetector& impact) {
    impact.skinnedMeshRenderer = person.skin;
    impact.ragdollObject = ragdoll;
    // The detector gets the built ragdoll and also the template, from which another can be made.
    impact.ragdollPrefab = ragdollTemplate;
    impact.enableDebugLogs = false;
  });
  // Hides the switch from the animated body to the ragdoll, and needs the detector to learn of the
  // strike.
  auto& limp = root.Add<GoingLimp>();
  limp.impact = detector;
  limp.standIn = person.AddStandIn(root);
  return detector;
}

void AddWalking(SceneObject& root, Animator& animator) {
  root.Add<CharacterController>();
  auto& walker = root.Add<JumpHumanController>();
  walker.initialPosition = kStandPosition;
  // The finger that aims is also the joystick, and the diver must not walk off while aiming.
  if (TableEnables(&LevelTable::enableParabolicJumpSystem)) walker.touchSensitivity = 0;
  // The walking and running clips raise this event, so steps are heard from the pose and not from
  // a timer.
  Relay(animator, "OnFootstep", walker, &JumpHumanController::OnFootstep);
}

// Surrounds the hips with a trigger of 2.2 m that starts disabled. The caller passes the returned
// detector on to the jumper and to the cliff impact, so that both work with the same one.
CliffProximitySlowMotion& AddRiskyDiveDetector(SceneObject& root) {
  auto& proximity = root.Add<SphereCollider>();
  proximity.center = Skeleton::RestPosition(Skeleton::kHips);
  proximity.radius = kRiskyDistance;
  proximity.isTrigger = true;
  proximity.SetEnabled(false);

  auto& detector = root.Add<CliffProximitySlowMotion>();
  detector.proximityCollider = proximity;
  return detector;
}

void AddRagdollControls(SceneObject& root, Handle<SceneObject> ragdoll) {
  // These act on the hips alone, which must move the whole 14 kg.
  auto& steering = root.Add<JumpHumanRagdollSwipeController>();
  steering.forceMultiplier = 30;
  steering.buoyancyForce = 320;
  steering.enableDebugLogs = false;
  root.Add<RagdollTapResetController>().ragdollObject = ragdoll;
}

void BuildDiver(SceneObject& root) {
  // Tag and layer come first, because AddCliffImpact copies them into the ragdoll.
  root.tag = Tag::kPlayer;
  root.layer = Layer::kDiver;
  const Person person = Person::AddTo(root, Look::Player());
  Animator& animator = Animate(root, person, DiverGraph());
  CapsuleCollider& capsule = AddFlyingBody(root, animator, 0.05f);
  // The diver walks with the CharacterController that AddWalking adds; the capsule is for flight
  // and goes to the jumper below.
  capsule.SetEnabled(false);
  AddWalking(root, animator);
  CliffProximitySlowMotion& riskyDive = AddRiskyDiveDetector(root);

  auto& jumper = root.Add<JumpHumanFlickJumpController>();
  jumper.enableFlickInput = true;  // A level without a throw has no hand-over to switch it on.
  jumper.physicsCollider = capsule;
  jumper.waterVelocityDamping = 0.62f;  // The diver stays in the underwater picture.
  jumper.proximitySlowMotion = riskyDive;
  jumper.tapGroundLayers = MaskOf(Layer::kGround) | MaskOf(Layer::kWater);

  auto& impact = AddCliffImpact(root, person, Look::Player());
  impact.proximitySlowMotion = riskyDive;
  // Relies on AddCliffImpact having filled in `ragdollObject`.
  AddRagdollControls(root, impact.ragdollObject);
  root.Add<JumpHumanStuckDetector>();
  root.Add<JumpHumanKillZoneDetector>();
  root.SetLocalPosition(kStandPosition);
}

// The player in the throwing scene, who neither walks nor dives and so has no flying body or
// ragdoll.
void BuildThrower(SceneObject& root) {
  root.layer = Layer::kDiver;
  const Person person = Person::AddTo(root, Look::Player());
  SceneObject& stone = AddHandStone(person);
  ShowStoneOfLevel(stone);
  Animator& animator = Animate(root, person, ThrowerGraph());

  auto& thrower = root.Add<JumpHumanThrowController>();
  thrower.handRockObject = stone;
  thrower.handLocator = stone.Parent();
  // One constant for both delays and for the release event in the clip, so the stone leaves the
  // hand in the pose that lets it go.
  thrower.throwTiming = thrower.rockHideDelay = Clips::kThrowRelease;
  Relay(animator, "OnThrowStart", thrower, &JumpHumanThrowController::OnThrowStart);
  Relay(animator, "OnThrowRelease", thrower, &JumpHumanThrowController::OnThrowRelease);
  Relay(animator, "OnThrowComplete", thrower, &JumpHumanThrowController::OnThrowComplete);
  root.SetLocalPosition(kStandPosition);
}

}  // namespace

// Nothing is built here; the template keeps the name and the function to run later.
Template DiverTemplate() { return MakeTemplate("JumpHuman", BuildDiver); }

Template ThrowerTemplate() { return MakeTemplate("JumpHumanThrow", BuildThrower); }

void BuildOtherDiver(SceneObject& root, int look, Template stone) {
  root.tag = Tag::kNpc;
  root.layer = Layer::kNpc;
  const Person person = Person::AddTo(root, Look::Other(look));
  SceneObject& handStone = AddHandStone(person);
  Animator& animator = Animate(root, person, OtherDiverGraph());
  // With this clearance the capsule starts 0.2 m above the feet, against 0.05 m for the player.
  AddFlyingBody(root, animator, 0.2f);  // It leaves on a falling path, and must clear its own ledge.
  AddCliffImpact(root, person, Look::Other(look));

  // Made before the thrower, because the two point to each other and the second link is set while
  // the thrower is being added.
  auto& diver = root.Add<NPCDiverController>([](NPCDiverController& made) { made.verticalAngle = -5; });
  root.Add<NPCSimpleThrowController>([&](NPCSimpleThrowController& thrower) {
    thrower.animator = animator;
    thrower.handRockObject = handStone;
    thrower.handLocator = handStone.Parent();
    thrower.rockPrefab = std::move(stone);
    // No throw events are relayed for this figure; its controller goes by these delays, which
    // equal the release time of the clip.
    thrower.throwDelay = thrower.rockHideDelay = Clips::kThrowRelease;
    thrower.verticalAngle = -20;
    thrower.diverController = diver;
    diver.throwController = thrower;
  });
}

void BuildOnlooker(SceneObject& root, int look, OnlookerPose pose) {
  Animator& animator = Animate(root, Person::AddTo(root, Look::Other(look)), OnlookerGraph(pose));
  // Looks 0 to 4 give speeds of 0.9 to 1.1 in steps of 0.05, and the pattern repeats from 5, so
  // look 7 plays at 1.0.
  animator.speed = 0.9f + 0.05f * static_cast<float>(look % 5);  // So that neighbours do not move as one.
}
