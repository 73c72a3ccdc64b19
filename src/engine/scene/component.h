#pragma once

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

class Collider;
struct Contact;

/// A piece of behaviour or data on a scene object. The engine calls the `On...` callbacks; an exception that leaves
/// one is logged and the frame goes on. Components are called in the order in which they were added.
///
/// The constructor only sets defaults: it runs before the component has an object.
class Component : public Entity {
 public:
  SceneObject& Object() const { return *object; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
  bool IsLive() const { return isLive; }

  /// Runs the routine's first step at once. The routine outlasts disabling; it stops when the object is deactivated
  /// or the component destroyed, and does not start on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  void Destroy();     ///< Removes this component alone, at the end of the frame.
  void DestroyNow();  ///< The same at once.

  /// Rises with every component added, and so gives a repeatable order.
  uint64_t Serial() const { return serial; }

 protected:
  Component() = default;

  /// Once, when the object is first active, after the template's values are set. Also while disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame or physics step in which the component is live.
  virtual void OnStart() {}
  /// Before each step of the simulation. These three unsubscribe unless overridden, so never call the base.
  virtual void OnPhysicsStep() { wantsPhysicsStep = false; }
  virtual void OnFrame() { wantsFrame = false; }
  /// After every `OnFrame`, the routines and the animation: where cameras follow.
  virtual void OnAfterFrame() { wantsAfterFrame = false; }
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Handles to this component and its object still work.
  virtual void OnDestroy() {}

  /// After the step in which a solid contact began, or a trigger was entered. Also while disabled.
  virtual void OnContact(const Contact& /*contact*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnLowMemory() {}

 private:
  friend class Scene;
  friend class SceneObject;

  void Create();
  void RefreshLiveness();
  void Die();

  SceneObject* object = nullptr;
  uint64_t serial = 0;
  bool isEnabled = true;
  bool isCreated = false;
  bool isLive = false;
  bool hasStarted = false;
  bool isDying = false;
  bool wantsPhysicsStep = true;
  bool wantsFrame = true;
  bool wantsAfterFrame = true;
};
