/*
 * Turns the short descriptions given by the actor builders into scene objects: skinned and
 * animated models, spinning children and prop bodies, plus the slice number used for painting
 * round shapes.
 */
#include "content/actors/actor_kit.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "flow/scene_contract.h"
#include "presentation/scenery/rotate_y.h"

void AddAnimatedSkin(SceneObject& model, SharedMesh skin, std::initializer_list<BoneSpec> bones, AnimationGraph graph) {
  std::vector<Handle<SceneObject>> skeleton;
  for (const BoneSpec& bone : bones) {
    SceneObject& parent = bone.parent < 0 ? model : *skeleton[bone.parent];
    // Bones are listed in the model's space but placed relative to their parent, so the parent's
    // position is taken off. The cat's head at (0, 0.26, 0.13) under a body at (0, 0.2, -0.11)
    // gets the offset (0, 0.06, 0.24). A parent must come earlier in the list, because `skeleton`
    // holds just the bones made so far.
    const Vec3 origin = bone.parent < 0 ? Vec3() : std::data(bones)[bone.parent].position;
    skeleton.emplace_back(parent.AddChild(std::string(bone.name), bone.position - origin));
  }
  auto& renderer = model.Add<SkinnedMeshRenderer>();
  renderer.mesh = std::move(skin);
  renderer.Bind(skeleton);
  model.Add<Animator>(
      [&graph](Animator& animator) { animator.graph = std::make_shared<AnimationGraph>(std::move(graph)); });
}

SceneObject& AddSpinner(SceneObject& parent, Vec3 position, Quat rotation, float degreesPerSecond) {
  SceneObject& spinner = parent.AddChild("Spinner", position, rotation);
  spinner.Add<RotateY>().rotationSpeed = degreesPerSecond;
  return spinner;
}

RigidBody& AddPropBody(SceneObject& actor, Vec3 center, Vec3 size) {
  actor.layer = Layer::kProp;
  auto& box = actor.Add<BoxCollider>();
  box.center = center;
  box.size = size;
  return actor.Add<RigidBody>();
}

int SliceOf(Vec3 point, int count) {
  // Repeat brings a negative yaw into range first: with 8 slices, -90 becomes 270 and gives slice
  // 6.
  return static_cast<int>(Repeat(Yaw(point), 360) / 360 * static_cast<float>(count));
}
