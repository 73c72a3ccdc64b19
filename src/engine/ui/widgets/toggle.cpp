/*
 * Flips on a click, updating state and mark before onChange runs, and calls the onClick listeners
 * last.
 */
#include "engine/ui/widgets/toggle.h"

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  SetOnSilently(on);
  onChange(on);
}

void Toggle::SetOnSilently(bool on) {
  isOn = on;
  if (mark) mark->SetActive(on);
}

void Toggle::Click() {
  SetOn(!isOn);
  Button::Click();
}
