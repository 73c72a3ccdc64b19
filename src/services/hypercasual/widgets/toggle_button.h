#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer_receiver.h"

class Image;

namespace Tavix::HyperCasual {

/// A switch whose knob slides across at a press.
class ToggleButton : public Component, public PointerReceiver {
 public:
  Handle<Image> baseImage;
  Handle<Image> innerImage;  ///< The knob.
  Color offBaseColor{0.5f, 0.5f, 0.5f, 1};
  Color onBaseColor{0, 1, 0, 1};
  float moveWidth = 64;        ///< Canvas units.
  float moveDuration = 0.25f;  ///< Seconds.

  void ManualStart(bool initiallyOn);
  void ManualUpdate(float deltaTime);

  bool IsOn() const { return isOn; }
  bool Visible() const { return Object().IsActiveSelf(); }
  void Hide() { Object().SetActive(false); }

  void OnPointerDown(const PointerEvent&) override { isOn = !isOn; }

 private:
  void MoveKnob(float position);

  bool isOn = false;
  float normalizedPosition = 0;  ///< 0 is off, 1 is on.
};

}  // namespace Tavix::HyperCasual
