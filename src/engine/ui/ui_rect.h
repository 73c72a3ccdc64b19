#pragma once

#include "engine/scene/component.h"

/// Points of a rectangle, as shares of its size from the bottom left.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Where a rectangle lies in its parent's. Canvas units, +Y up.
struct Place {
  Vec2 anchorMin = Anchor::Center;  ///< The two anchors span a part of the parent, or meet in one point of it.
  Vec2 anchorMax = Anchor::Center;
  Vec2 position;                ///< Of the pivot, from the same point of what the anchors span.
  Vec2 size{100};               ///< Added to the size of what the anchors span.
  Vec2 pivot = Anchor::Center;  ///< What it turns and scales about.

  /// With its centre `offset` away from a point of the parent.
  static Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
  static Place Centered(Vec2 size, Vec2 offset = {}) { return At(Anchor::Center, offset, size); }
  /// The whole parent, less a margin.
  static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  static Place Fill(float left, float top, float right, float bottom) {
    return {Anchor::BottomLeft, Anchor::TopRight, Vec2(left - right, bottom - top) / 2.0f,
            -Vec2(left + right, top + bottom)};
  }

  /// The same numbers, with `position` now placing this point and not the centre.
  Place Pivoted(Vec2 point) const { return {anchorMin, anchorMax, position, size, point}; }
};

/// Maps the plane of one rectangle onto another's.
struct Transform2D {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Rect Enclosing(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  Vec2 Undo(Vec2 point) const;  ///< Needs a determinant other than zero.
};

/// A rectangle as laid out: in its own plane, with its pivot at the origin, and the way from there to screen pixels.
struct UiFrame {
  Rect rect;
  Transform2D toScreen;

  bool Contains(Vec2 screenPoint) const;
};

/// Makes its object a rectangle of the interface. The object's local scale, and its local rotation about Z
/// (anticlockwise), apply about the pivot; its position is not used. An object without one fills its parent.
class UiRect : public Component, public Place {
 public:
  void SetPlace(const Place& place) { static_cast<Place&>(*this) = place; }

  UiFrame Frame() const { return FrameOf(Object()); }
  Vec2 Size() const { return Frame().rect.Size(); }  ///< As laid out.

  UiFrame FrameIn(const UiFrame& parent) const;
  static UiFrame FrameOf(const SceneObject& object);
  static Rect ScreenRectOf(const SceneObject& object);
};
