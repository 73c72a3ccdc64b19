#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The mouse or one finger, as the interface sees it. Screen pixels from the bottom left.
struct PointerEvent {
  int id = 0;  ///< As in `Pointer`.
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
  Vec2 pressPosition;
  bool isDown = false;  ///< Also in the frame of a press that is already over.
};

/// A second base for a component that listens to the pointer. An event goes to the live receivers of the object that
/// was hit, else to those of its nearest ancestor that has any; they then hear the rest of that press.
class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the pointer is by then. Also when another object takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the press ends on the object where it began.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// Drags and the wheel pass by the receivers that do not take them.
  virtual bool TakesDrags() const { return false; }
  virtual void OnGrab(const PointerEvent&) {}  ///< A press that may become its drag, even one on a button inside it.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}
};

/// Something under a pointer. The highest sorting order wins, then the nearest; a canvas's graphics are at distance 0.
struct PointerHit {
  Handle<SceneObject> object;
  float distance = 0;
  int sortingOrder = 0;
  Vec3 worldPosition;
  Vec3 worldNormal;
  Vec2 screenPosition;
};

/// Sees every pointer in every frame while it is live, and may claim it for an object.
class Raycaster : public Component {
 public:
  virtual void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) = 0;

 protected:
  void OnEnable() override;  ///< An override of either must call it.
  void OnDisable() override;
};
