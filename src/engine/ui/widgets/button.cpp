#include "engine/ui/widgets/button.h"

namespace {

constexpr float kStiffness = 900;  ///< Of the spring on the drawn scale; with this damping it overshoots once.
constexpr float kDamping = 26;
constexpr float kLongestSpringStep = 1.0f / 40;  ///< A longer one would be unstable.

}  // namespace

float Button::DrawnBrightness() const {
  if (!interactable) return 0.7f;
  return isHeld ? 0.9f : 1;
}

void Button::OnPointerDown(const PointerEvent&) {
  isHeld = interactable;
  if (isHeld) scale = Lerp(scale, pressedScale, 0.6f);  // Even the briefest tap shows.
}

void Button::OnPointerUp(const PointerEvent&) { isHeld = false; }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) Click();
}

void Button::OnFrame() {
  const float target = isHeld ? pressedScale : 1;
  if (std::abs(target - scale) < 0.001f && std::abs(scaleSpeed) < 0.02f) {
    scale = target;
    scaleSpeed = 0;
    return;
  }
  const float step = std::min(Time::RealDelta(), kLongestSpringStep);
  scaleSpeed += ((target - scale) * kStiffness - scaleSpeed * kDamping) * step;
  scale += scaleSpeed * step;
}

void Button::OnDisable() {
  isHeld = false;
  scale = 1;
  scaleSpeed = 0;
}
