#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/layers.h"

class Component;

/// Whether a search below an object also enters inactive objects.
enum class Inactive { Skip, Include };

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene, with a pose, children and components.
class SceneObject final : public Entity {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  ~SceneObject() override;

  // Activation and lifetime

  bool IsActiveSelf() const { return isActiveSelf; }
  bool IsActive() const { return isActive; }  ///< Itself and all its ancestors.
  void SetActive(bool active);

  void Destroy();                    ///< With its children, at the end of the frame. May be repeated.
  void DestroyAfter(float seconds);  ///< Game time; the timer also runs while the object is inactive.
  void DestroyNow();                 ///< Safe inside any callback, even the object's own.

  void KeepAcrossScenes();          ///< Makes this a root that survives `Scene::Load`.
  bool IsKeptAcrossScenes() const;  ///< Also true for the descendants of such a root.

  // Hierarchy

  Handle<SceneObject> Parent() const { return parent; }
  void SetParent(Handle<SceneObject> newParent, Keep keep = Keep::WorldPose);
  /// Copy the list before destroying or moving children while walking it.
  const std::vector<Handle<SceneObject>>& Children() const { return children; }
  SceneObject& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});
  Handle<SceneObject> FindChild(std::string_view childName) const;
  Handle<SceneObject> FindDescendant(std::string_view descendantName) const;  ///< Direct children first.
  bool IsWithin(const SceneObject& ancestor) const;                           ///< Is it, or lies below it.

  // Pose

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Scale() const { return World().scale; }  ///< The product of the scales down to here, ignoring shear.
  const Mat4& WorldMatrix() const { return World().matrix; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// Changes whenever the world pose may have changed, so that a system can tell cheaply what moved.
  uint32_t PoseVersion() const { return World().version; }

  // Components

  /// On an active object the component is created and enabled inside this call; in a template, once that is built.
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }

  /// The same, with `configure` setting the component's values before it is created.
  template <class T, class Configure>
  T& Add(Configure configure) {
    auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
    configure(component);
    Wake(component);
    return component;
  }

  /// The first component of a type, enabled or not.
  template <class T>
  Handle<T> Get() const {
    for (Component* component : components) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
  }

  template <class T>
  T& GetOrAdd() {
    const Handle<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  template <class T>
  std::vector<Handle<T>> GetAll() const {
    std::vector<Handle<T>> found;
    Collect(found);
    return found;
  }

  /// On this object, else on its nearest ancestor.
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  /// On this object, else on its descendants, depth first.
  template <class T>
  Handle<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Handle<T> found;
    Visit(inactive, [&found](const SceneObject& object) { found = found ? found : object.Get<T>(); });
    return found;
  }

  template <class T>
  std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Handle<T>> found;
    Visit(inactive, [&found](const SceneObject& object) { object.Collect(found); });
    return found;
  }

  std::span<Component* const> Components() const { return components; }

  /// Calls `visit` with this object, then with its descendants, depth first. It must not change the hierarchy.
  template <class Visitor>
  void Visit(Inactive inactive, const Visitor& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const Handle<SceneObject> child : children) {
      if (child->isActiveSelf || inactive == Inactive::Include) child->Visit(inactive, visit);
    }
  }

 private:
  friend class Component;
  friend class Scene;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale{1};
    uint32_t version = 0;
    bool isStale = true;
  };

  explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

  template <class T>
  void Collect(std::vector<Handle<T>>& found) const {
    for (Component* component : components) {
      if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
  }

  const WorldPose& World() const {
    if (world.isStale) RefreshWorldPose();
    return world;
  }
  void RefreshWorldPose() const;
  void InvalidateWorldPose();

  Component& Attach(std::unique_ptr<Component> component);
  void Wake(Component& component);
  void RefreshActivity();
  void PropagateActivity(std::vector<Handle<Component>>& affected);
  std::vector<Handle<SceneObject>>& Siblings();

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable WorldPose world;

  Handle<SceneObject> parent;
  std::vector<Handle<SceneObject>> children;
  std::vector<Component*> components;

  bool isActiveSelf = true;
  bool isActive = false;
  bool isUnderConstruction = false;  ///< A template is still building it, so it counts as inactive.
  bool isKept = false;
  bool isDying = false;
};
