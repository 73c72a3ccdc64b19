/*
 * Keeps the tree of scene objects consistent: which are active, who is whose parent and where each
 * one lies. Activity is pushed down the tree as soon as it changes. World poses work the other
 * way: a setter only marks the subtree stale, and the next read through `World` recomputes what it
 * needs, ancestors first. The current `Scene` holds the list of roots, owns the components and
 * carries out destruction.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"

namespace {

/// A scale of zero cannot be undone; what it flattened stays at zero.
Vec3 Unscale(Vec3 v, Vec3 scale) { return glm::mix(v / scale, Vec3(0), glm::equal(scale, Vec3(0))); }

}  // namespace

SceneObject::~SceneObject() = default;

// Activation and lifetime

void SceneObject::SetActive(bool active) {
  isActiveSelf = active;
  RefreshActivity();
}

// Sets the flags of the whole subtree before any component is told, so that no callback runs while
// half the tree still has its old state.
void SceneObject::RefreshActivity() {
  std::vector<Handle<Component>> affected;
  PropagateActivity(affected);
  Scene::WakeInOrder(affected);
}

void SceneObject::PropagateActivity(std::vector<Handle<Component>>& affected) {
  const bool active = isActiveSelf && !isUnderConstruction && !isDying && (!parent || parent->isActive);
  // A child's state depends on its parent only through `isActive`, so where that does not change,
  // nothing below can change either. Deactivating a root therefore skips the branch below a child
  // that was already switched off.
  if (isActive == active) return;
  isActive = active;
  affected.insert(affected.end(), components.begin(), components.end());
  for (const Handle<SceneObject> child : children) child->PropagateActivity(affected);
}

void SceneObject::Destroy() { Scene::Current().doomedObjects.emplace_back(this); }

void SceneObject::DestroyAfter(float seconds) {
  Scene::Current().timedDestructions.push_back({this, Time::Now() + seconds});
}

void SceneObject::DestroyNow() { Scene::Current().Remove(*this); }

void SceneObject::KeepAcrossScenes() {
  isKept = true;
  SetParent(nullptr);
}

// Only the flag of the topmost ancestor counts, which is why `KeepAcrossScenes` also makes the
// object a root. Moved later below a root that is not kept, it is no longer kept itself.
bool SceneObject::IsKeptAcrossScenes() const { return parent ? parent->IsKeptAcrossScenes() : isKept; }

// Hierarchy

std::vector<Handle<SceneObject>>& SceneObject::Siblings() { return parent ? parent->children : Scene::Current().roots; }

void SceneObject::SetParent(Handle<SceneObject> newParent, Keep keep) {
  if (isDying || newParent.Get() == parent.Get()) return;
  // A cycle would make every walk along the parents endless, `IsWithin` and `World` included.
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be its own ancestor");

  // Has to be read while the old parent is still linked, since the pose is derived from it.
  const WorldPose before = World();
  // Taken out of something that is still being built, it would otherwise come to life ahead of its values.
  if (!newParent && Scene::Current().isLoading) isUnderConstruction = true;
  // `Siblings` looks at `parent`, so the removal must come before the assignment and the insertion
  // after it.
  std::erase(Siblings(), Handle<SceneObject>(this));
  parent = newParent;
  Siblings().emplace_back(this);
  // The new parent may be stale while this object was refreshed just above. Marking it restores
  // the rule that everything below a stale object is stale.
  InvalidateWorldPose();
  if (keep == Keep::WorldPose) {
    SetPose(before.matrix[3], before.rotation);
    // A world scale of 6 under a parent of scale 2 becomes a local 3.
    SetLocalScale(parent ? Unscale(before.scale, parent->Scale()) : before.scale);
  }
  // Comes last, so that components woken by the move already see the new parent and pose.
  RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
  SceneObject& child = Scene::Current().Make(std::move(childName), this, false);
  child.SetLocalPose(position, rotation);
  return child;
}

Handle<SceneObject> SceneObject::FindChild(std::string_view childName) const {
  const auto child = std::ranges::find_if(children, [childName](auto c) { return c->name == childName; });
  return child != children.end() ? *child : nullptr;
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
  if (const Handle<SceneObject> child = FindChild(descendantName)) return child;
  // From here on the search goes branch by branch: a match deep below the first child wins over a
  // shallower one below the second.
  for (const Handle<SceneObject> child : children) {
    if (const Handle<SceneObject> found = child->FindDescendant(descendantName)) return found;
  }
  return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Pose

void SceneObject::SetLocalPosition(Vec3 position) {
  localPosition = position;
  InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  localRotation = glm::normalize(rotation);
  InvalidateWorldPose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  localScale = scale;
  InvalidateWorldPose();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
  localPosition = position;
  SetLocalRotation(rotation);
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Starts at the root and undoes position, rotation and scale at each level. With a parent at x =
// 10 and scale 2, the world x of 14 becomes (14 - 10) / 2 = 2. No matrix is inverted, so a zero
// scale does no harm.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

// The version rises once for each recomputation, not for each setter: three setters between two
// reads add one.
void SceneObject::RefreshWorldPose() const {
  const Mat4 local = Compose(localPosition, localRotation, localScale);
  if (const SceneObject* above = parent.Get()) {
    const WorldPose& base = above->World();
    world = {base.matrix * local, base.rotation * localRotation, base.scale * localScale, world.version + 1, false};
  } else {
    world = {local, localRotation, localScale, world.version + 1, false};
  }
}

// Stopping early is right because a refresh brings all ancestors up to date first, so a fresh
// object never lies below a stale one.
void SceneObject::InvalidateWorldPose() {
  if (world.isStale) return;  // Then so is everything below.
  world.isStale = true;
  for (const Handle<SceneObject> child : children) child->InvalidateWorldPose();
}

// Components

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) ThrowEmptyHandle(typeid(SceneObject));
  component->object = this;
  return *components.emplace_back(&Scene::Current().Adopt(std::move(component)));
}

void SceneObject::Wake(Component& component) {
  component.Create();
  component.RefreshLiveness();
}
