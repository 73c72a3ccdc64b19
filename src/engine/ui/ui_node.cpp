/*
 * Carries frame, clip, alpha, brightness and hit blocking down a canvas's tree. `Root` starts from
 * the canvas and `Enter` makes a changed copy for a child, so siblings do not affect each other.
 * Both arrange the children before anyone enters them.
 */
#include "engine/ui/ui_node.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/layout.h"

UiNode UiNode::Root(const Canvas& canvas, Use use) {
  UiNode root{.object = &canvas.Object(), .frame = canvas.Frame(), .clip = {{}, Screen::Size()}};
  Layout::ArrangeChildrenOf(canvas.Object());
  root.ApplyComponents(use);
  return root;
}

std::optional<UiNode> UiNode::Enter(SceneObject& child, Use use) const {
  if ((!child.IsActive() && use != Use::Rehearsal) || child.Get<Canvas>()) return std::nullopt;
  Layout::ArrangeChildrenOf(child);
  UiNode node = *this;
  node.object = &child;
  if (const Handle<UiRect> rect = child.Get<UiRect>()) node.frame = rect->FrameIn(frame);
  node.ApplyComponents(use);
  return node;
}

void UiNode::ApplyComponents(Use use) {
  // The order of components counts: a clip that comes after a button cuts to the button's scaled
  // frame, one before it to the unscaled frame.
  for (Component* component : object->Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* group = dynamic_cast<UiGroup*>(component)) {
      alpha *= Clamp01(group->alpha);
      blocksHits = blocksHits && group->blocksHits;
    } else if (const auto* button = dynamic_cast<Button*>(component); button && use == Use::Drawing) {
      frame.toScreen.xAxis *= button->DrawnScale();
      frame.toScreen.yAxis *= button->DrawnScale();
      brightness *= button->DrawnBrightness();
    } else if (dynamic_cast<UiClip*>(component)) {
      const Rect own = frame.toScreen.Enclosing(frame.rect);
      // A clip can only shrink on the way down. Where two do not overlap, `min` passes `max` and
      // the clip is empty.
      clip = {glm::max(clip.min, own.min), glm::min(clip.max, own.max)};
    }
  }
}
