/*
 * Drives the finger from a looping clock, which showing restarts and each update advances while
 * the root is active.
 */
#include "services/hypercasual/widgets/instruction.h"

#include "engine/ui/widgets/image.h"

namespace Tavix::HyperCasual {

void Instruction::Show() {
  root->SetActive(true);
  time = 0;
  ManualUpdate(0);
}

void Instruction::ManualUpdate(float deltaTime) {
  if (!root->IsActiveSelf()) return;
  time += deltaTime;
  // Halfway through, 0.5 remains, so the finger is 0.75 along with alpha 0.25. A duration of 0
  // holds it at the start.
  const float remaining = moveDuration > 0 ? 1 - Repeat(time / moveDuration, 1) : 1;
  const float eased = 1 - remaining * remaining;
  fingerImage->Rectangle().position = Lerp(start, end, eased);
  fingerImage->SetAlpha(1 - eased);
}

}  // namespace Tavix::HyperCasual
