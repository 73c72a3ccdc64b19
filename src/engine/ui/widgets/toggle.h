#pragma once

#include "engine/ui/widgets/button.h"

/// A button that flips between on and off.
class Toggle : public Button {
 public:
  Handle<SceneObject> mark;  ///< Active while on.
  Listeners<bool> onChange;

  bool IsOn() const { return isOn; }
  void SetOn(bool on);          ///< Tells the listeners of a change.
  void SetOnSilently(bool on);  ///< Does not.

 protected:
  void OnCreate() override { SetOnSilently(isOn); }
  void Click() override;

 private:
  bool isOn = false;
};
