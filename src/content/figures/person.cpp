/*
 * Puts people into the scene: builds the bones, hangs a skin on them and, for a ragdoll, gives the
 * bones colliders, bodies and joints. The skin is bound while the arms are spread as they were
 * modelled, and the arms then drop back to rest. Ragdoll pieces are added from the hips outward,
 * since each joint looks up the hierarchy for a body that must already be there.
 */
#include "content/figures/person.h"

#include "content/figures/person_model.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace {

using namespace Skeleton;
using Axis = CapsuleCollider::Axis;

/// One rigid piece of a ragdoll. Limbs are given for the right side.
struct Piece {
  Bone bone;
  float mass;  ///< Far below a real person's, so that the game's pushes throw it about.
  Vec3 center;
  float radius;
  float length;
  Axis axis;
  // Left out for the hips, which get no joint.
  Vec3 minAngles;
  Vec3 maxAngles;
};

// The chest has no piece of its own, so it moves rigidly with the spine, whose capsule is long
// enough to cover both.
const Piece kTrunk[] = {
    {kHips, 3.5f, {0, -0.01f, 0}, 0.12f, 0.33f, Axis::X},
    {kSpine, 2.5f, {0, 0.22f, 0}, 0.14f, 0.42f, Axis::Y, {-20, -30, -20}, {45, 30, 20}},
    {kNeck, 1, {0, 0.2f, 0.01f}, 0.15f, 0.3f, Axis::Y, {-35, -50, -25}, {40, 50, 25}},
};
const Piece kLimbs[] = {
    {kRightArm, 0.7f, {0, -0.13f, 0}, 0.06f, 0.3f, Axis::Y, {-120, -50, 5}, {45, 50, 130}},
    {kRightForearm, 0.7f, {0, -0.18f, 0}, 0.055f, 0.4f, Axis::Y, {-130, 0, 0}, {0, 0, 0}},
    {kRightThigh, 1.2f, {0, -0.2f, 0}, 0.08f, 0.42f, Axis::Y, {-95, -20, -8}, {20, 30, 45}},
    {kRightShin, 0.9f, {0, -0.22f, 0.01f}, 0.07f, 0.46f, Axis::Y, {0, 0, 0}, {130, 0, 0}},
};

// Turns about Y and Z change sign in a mirror, which also swaps the ends of their ranges: an arm's
// Z from 5 to 130 becomes -130 to -5. X stays as it is.
Piece Mirrored(Piece piece) {
  const Vec3 min = piece.minAngles, max = piece.maxAngles;
  piece.bone = static_cast<Bone>(Opposite(piece.bone));
  piece.center.x = -piece.center.x;
  piece.minAngles = {min.x, -max.y, -max.z};
  piece.maxAngles = {max.x, -min.y, -min.z};
  return piece;
}

void AddPiece(const Person& person, const Piece& piece) {
  SceneObject& bone = *person.bones[piece.bone];
  bone.Add<CapsuleCollider>([&piece](CapsuleCollider& capsule) {
    capsule.center = piece.center;
    capsule.radius = piece.radius;
    capsule.height = piece.length;
    capsule.axis = piece.axis;
    capsule.bounce = 0.2f;
  });
  bone.Add<RigidBody>([&piece](RigidBody& body) {
    body.mass = piece.mass;
    body.drag = 0.2f;
    body.angularDrag = 1;
    body.maxAngularSpeed = 12;
  });
  if (piece.bone == kHips) return;
  bone.Add<RagdollJoint>([&](RagdollJoint& joint) {
    // Finds the nearest body above, not just the parent's: the neck and the arms hang from the
    // chest, which has none, and so join to the spine.
    joint.parentBody = bone.Parent()->GetInParents<RigidBody>();
    joint.minAngles = piece.minAngles;
    joint.maxAngles = piece.maxAngles;
    joint.stiffness = 0.25f * piece.mass;
  });
}

void SpreadArms(const Person& person, float degrees) {
  person.bones[kRightArm]->SetLocalRotation(Euler(0, 0, degrees));
  person.bones[kLeftArm]->SetLocalRotation(Euler(0, 0, -degrees));
}

// Binding takes the bones as they stand, so they must match the model's spread arms at that
// moment. Afterwards the arms are set to no rotation, which would wipe out any pose they had.
SkinnedMeshRenderer& AddSkin(SceneObject& object, const Person& person, const SharedMesh& model,
                             const SharedMesh& shadowModel) {
  return object.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
    skin.mesh = model;
    skin.shadowMesh = shadowModel;
    SpreadArms(person, kModelledArmSpread);
    skin.Bind(person.bones);
    SpreadArms(person, 0);
  });
}

}  // namespace

Person Person::AddTo(SceneObject& root, const Look& look) {
  Person person{Skeleton::Build(root)};
  person.skin = AddSkin(root.AddChild("Ch36"), person, PersonModel(look), PersonModel(look, ModelDetail::Shadow));
  return person;
}

Person Person::AddStandIn(SceneObject& root) const {
  const Person standIn{bones, AddSkin(root.AddChild("StandIn"), *this, skin->mesh, skin->shadowMesh)};
  standIn.skin->SetEnabled(false);
  return standIn;
}

// The layer is set once bones and skin exist, so that it reaches them all. The arms are spread
// last because adding the skin resets them.
void BuildRagdoll(SceneObject& root, const Look& look, std::string_view hipsTag, int layer) {
  const Person person = Person::AddTo(root, look);
  root.Visit(Inactive::Include, [layer](SceneObject& object) { object.layer = layer; });
  person.bones[kHips]->tag = hipsTag;
  SpreadArms(person, 8);  // Clear of the hips, yet inside the capsule that struck the rock.
  for (const Piece& piece : kTrunk) AddPiece(person, piece);
  for (const Piece& piece : kLimbs) {
    AddPiece(person, piece);
    AddPiece(person, Mirrored(piece));
  }
}
