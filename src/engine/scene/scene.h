#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "engine/scene/routine_scheduler.h"

/// Where a template's copy goes. What is not given stays as the template has it, relative to the parent.
struct Placement {
  std::optional<Vec3> position;  ///< In the world.
  std::optional<Quat> rotation;  ///< In the world.
  Handle<SceneObject> parent;
  bool active = true;  ///< False makes the copy inactive from the outset, so that none of it is created yet.
};

/// Owns every object and component, and calls the components.
class Scene : public Subsystem<Scene> {
 public:
  Scene();
  ~Scene();

  // Making objects

  static SceneObject& Create(std::string name);
  /// Makes a copy named "<template>(Clone)". Throws for a null template.
  static SceneObject& Instantiate(const Template& source, const Placement& placement = {});
  /// Makes a one-off object whose components are created only once `build` has set it all up.
  static SceneObject& Build(std::string name, const Builder& build, const Placement& placement = {});
  /// Destroys all that is not kept across scenes, then runs `build`, which makes the new roots with `Create`. Their
  /// components are created when it returns.
  static void Load(const std::function<void()>& build);

  // Searches. They skip inactive objects, find disabled components, and list in the order of making.

  template <class T>
  static Handle<T> Find(Inactive inactive = Inactive::Skip) {
    return static_cast<T*>(Current().FindFirst(&IsA<T>, inactive));
  }

  template <class T>
  static std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> found;
    for (Component* component : Current().FindEvery(&IsA<T>, inactive)) found.emplace_back(static_cast<T*>(component));
    return found;
  }

  static Handle<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag);
  static Handle<SceneObject> FindNamed(std::string_view name);
  static std::vector<Handle<SceneObject>> Objects(Inactive inactive = Inactive::Skip);
  static const std::vector<Handle<SceneObject>>& Roots() { return Current().roots; }

  // Layers

  static void NameLayer(int layer, std::string name);
  static std::optional<int> LayerNamed(std::string_view name);

  // For the frame loop and the engine's systems

  void RunPendingStarts();
  void RunPhysicsStepCallbacks();
  void RunFrameCallbacks();
  void RunAfterFrameCallbacks();
  void FinishFrame();  ///< Carries out deferred destruction and releases memory.
  void Clear();        ///< Destroys everything, for the end of a launch.
  RoutineScheduler& Routines() { return routines; }

  /// Tell every created component of an active object, enabled or not.
  static void SendContact(SceneObject& receiver, const Contact& contact);
  static void SendTriggerEnter(SceneObject& receiver, Collider& other);
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendLowMemory();

  /// Runs game code on behalf of `component`; an exception is logged and goes no further.
  template <class Call>
  static void Guarded(const Component& component, std::string_view callback, const Call& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Report(error, component, callback);
    }
  }

 private:
  friend class Component;
  friend class SceneObject;

  using TypeTest = bool (*)(const Component&);
  struct TimedDestruction {
    Handle<SceneObject> object;
    double time;
  };

  template <class T>
  static bool IsA(const Component& component) {
    if constexpr (std::same_as<T, Component>)
      return true;
    else
      return dynamic_cast<const T*>(&component) != nullptr;
  }
  static void Report(const std::exception& error, const Component& component, std::string_view callback);
  static void WakeInOrder(std::vector<Handle<Component>>& components);
  template <class Call>
  static void Send(SceneObject& receiver, std::string_view callback, const Call& call);

  SceneObject& Make(std::string name, Handle<SceneObject> parent, bool underConstruction);
  Component& Adopt(std::unique_ptr<Component> component);
  Component* FindFirst(TypeTest isMatch, Inactive inactive) const;
  std::vector<Component*> FindEvery(TypeTest isMatch, Inactive inactive) const;
  void RunCallbacks(std::vector<Handle<Component>>& list, bool Component::*wanted, void (Component::*callback)(),
                    std::string_view callbackName);
  template <class Call>
  void SendToAll(std::string_view callback, const Call& call);
  void Remove(SceneObject& object);
  void Remove(Component& component);
  void ReleaseMemory();

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::unordered_map<std::type_index, std::vector<std::unique_ptr<Component>>> componentsByType;
  std::vector<Handle<SceneObject>> roots;
  RoutineScheduler routines;

  std::vector<Handle<Component>> pendingStarts;
  std::vector<Handle<Component>> physicsStepList;
  std::vector<Handle<Component>> frameList;
  std::vector<Handle<Component>> afterFrameList;

  std::vector<Handle<SceneObject>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  std::vector<TimedDestruction> timedDestructions;

  std::array<std::string, kLayerCount> layerNames{"Default"};
  uint64_t nextSerial = 1;
  bool isLoading = false;
  bool hasDeadEntities = false;
};
