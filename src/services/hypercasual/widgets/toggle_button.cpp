/*
 * Keeps the switch's state apart from the knob: a press flips the state at once, and later updates
 * slide the knob and blend the base colour until they match it.
 */
#include "services/hypercasual/widgets/toggle_button.h"

#include "engine/ui/widgets/image.h"

namespace Tavix::HyperCasual {

void ToggleButton::ManualStart(bool initiallyOn) {
  isOn = initiallyOn;
  innerImage->Rectangle().position.y = 0;
  MoveKnob(isOn ? 1 : 0);
}

void ToggleButton::ManualUpdate(float deltaTime) {
  const float position = MoveTowards(normalizedPosition, isOn ? 1 : 0, Progress(deltaTime, moveDuration));
  // A knob at rest writes nothing.
  if (position != normalizedPosition) MoveKnob(position);
}

void ToggleButton::MoveKnob(float position) {
  normalizedPosition = position;
  innerImage->Rectangle().position.x = moveWidth * position;
  baseImage->color = Lerp(offBaseColor, onBaseColor, position);
}

}  // namespace Tavix::HyperCasual
