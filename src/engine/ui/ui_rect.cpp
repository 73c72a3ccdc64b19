/*
 * Works out where rectangles lie, from anchors in the parent down to screen pixels. `FrameIn` does
 * one step, and `FrameOf` chains the steps from the nearest canvas, or from the whole screen if
 * there is none.
 */
#include "engine/ui/ui_rect.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/layout.h"

Rect Transform2D::Enclosing(const Rect& rect) const {
  const Vec2 center = (*this)(rect.Center());
  // A rectangle of 200 by 100 turned by 90 degrees reaches 50 sideways and 100 up.
  const Vec2 reach = (glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y) / 2.0f;
  return {center - reach, center + reach};
}

Vec2 Transform2D::Undo(Vec2 point) const {
  const Vec2 p = point - origin;
  return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / Determinant();
}

bool UiFrame::Contains(Vec2 screenPoint) const {
  return toScreen.Determinant() != 0 && rect.Contains(toScreen.Undo(screenPoint));
}

UiFrame UiRect::FrameIn(const UiFrame& parent) const {
  const Vec2 spanStart = parent.rect.min + parent.rect.Size() * anchorMin;
  const Vec2 span = parent.rect.Size() * (anchorMax - anchorMin);
  // Anchors across a parent 800 wide with a size of -40 give 760. A larger negative size gives
  // zero, not a rectangle turned inside out.
  const Vec2 fullSize = glm::max(span + size, Vec2(0));

  const Transform2D& outer = parent.toScreen;
  const auto axis = [&](Vec3 direction) {
    const Vec3 turned = Object().LocalRotation() * (direction * Object().LocalScale());
    return outer.xAxis * turned.x + outer.yAxis * turned.y;
  };
  return {{-fullSize * pivot, fullSize * (1.0f - pivot)},
          {axis(kRight), axis(kUp), outer(spanStart + span * pivot + position)}};
}

UiFrame UiRect::FrameOf(const SceneObject& object) {
  Layout::ArrangeChildrenOf(object);
  if (const Handle<Canvas> canvas = object.Get<Canvas>()) return canvas->Frame();
  // The recursion arranges the parent's children, this object among them, before its own rectangle
  // is read below.
  const UiFrame outer = object.Parent() ? FrameOf(*object.Parent()) : UiFrame{{{}, Screen::Size()}};
  const Handle<UiRect> rect = object.Get<UiRect>();
  return rect ? rect->FrameIn(outer) : outer;
}

Rect UiRect::ScreenRectOf(const SceneObject& object) {
  const UiFrame frame = FrameOf(object);
  return frame.toScreen.Enclosing(frame.rect);
}
