#pragma once

#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_rect.h"

/// Moves `content` up and down in its own rectangle: by drag, with inertia and elastic ends, and by wheel.
class ScrollView : public Component, public PointerReceiver {
 public:
  Handle<UiRect> content;  ///< A child that hangs from the top edge.
  Handle<UiRect> thumb;    ///< Optional: shows in its parent which part of the content is in view.
  float wheelStep = 220;   ///< Canvas units for each notch.

  float Offset() const { return content->position.y; }  ///< From 0 at the top to `MaxOffset` at the end.
  float MaxOffset() const;
  void ScrollTo(float offset);

  bool TakesDrags() const override { return true; }
  void OnGrab(const PointerEvent&) override { speed = 0; }
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent&) override { isDragged = false; }
  void OnWheel(float notches) override;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Coast(float seconds, float range);
  void PlaceThumb(float range);

  bool isDragged = false;
  float dragOffset = 0;  ///< Where the finger would have the content if it had no ends.
  float speed = 0;       ///< Canvas units a second.
};
