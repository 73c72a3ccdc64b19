#pragma once

#include "engine/ui/pointer_receiver.h"
#include "engine/ui/widgets/listeners.h"

/// Clicks when a press begins and ends on a graphic of its object, or below it, that takes hits. It is drawn squeezed
/// while held and springs back, in real time; the object's own scale is left alone.
class Button : public Component, public PointerReceiver {
 public:
  bool interactable = true;  ///< False draws it dimmed; it still catches the pointer.
  float pressedScale = 0.92f;
  Listeners<> onClick;

  float DrawnScale() const { return scale; }
  float DrawnBrightness() const;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  virtual void Click() { onClick(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool isHeld = false;
  float scale = 1;
  float scaleSpeed = 0;
};
