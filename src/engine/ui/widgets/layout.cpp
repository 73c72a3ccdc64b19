/*
 * Writes anchors, positions and, in a grid, sizes straight into the children's rectangles. Both
 * layouts walk the active children in order and hand a bottom left corner to Pin, which turns it
 * into a position. Nothing is remembered between calls, so an arrangement follows the children as
 * they are at that moment.
 */
#include "engine/ui/widgets/layout.h"

namespace {

/// Calls `visit` with the rectangle of each child that takes part in a layout.
template <class Visitor>
void ForEachItem(const SceneObject& parent, const Visitor& visit) {
  for (const Handle<SceneObject> child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (const Handle<UiRect> rect = child->Get<UiRect>()) visit(*rect);
  }
}

/// Puts the item's bottom left corner `corner` away from a point of its parent.
void Pin(UiRect& item, Vec2 anchor, Vec2 corner) {
  item.anchorMin = item.anchorMax = anchor;
  // The position is that of the pivot, so the pivot's share of the size is added to the corner.
  item.position = corner + item.size * item.pivot;
}

}  // namespace

void Layout::ArrangeChildrenOf(const SceneObject& object) {
  const Handle<Layout> layout = object.Get<Layout>();
  if (layout && layout->IsEnabled()) layout->Arrange();
}

void StackLayout::Arrange() {
  const bool isRow = direction == Direction::Rightward;
  const int axis = isRow ? 0 : 1;
  // Starts one gap short because each item adds one: three items of 100 with spacing 10 make 320.
  float length = -spacing;
  ForEachItem(Object(), [&](const UiRect& item) { length += item.size[axis] + spacing; });

  float used = 0;
  ForEachItem(Object(), [&](UiRect& item) {
    Vec2 corner = -item.size * align;
    // A column counts down from its top: heights 100 and 50 with spacing 10 put the corners at 60
    // and 0 above the line's bottom.
    corner[axis] = (isRow ? used : length - used - item.size.y) - length * align[axis];
    Pin(item, align, corner);
    used += item.size[axis] + spacing;
  });
}

void GridLayout::Arrange() {
  const int perRow = std::max(columns, 1);
  const Vec2 step = cellSize + spacing;
  // Half the row's width, without the gap after its last cell: three cells of 100 with spacing 10
  // give -160.
  const float left = -(step.x * static_cast<float>(perRow) - spacing.x) / 2;

  int count = 0;
  float bottom = -padding;
  ForEachItem(Object(), [&](UiRect& item) {
    const Vec2 cell(count % perRow, count / perRow);
    bottom = -padding - cell.y * step.y - cellSize.y;
    item.size = cellSize;
    Pin(item, Anchor::Top, {left + cell.x * step.x, bottom});
    ++count;
  });
  // The bottom is negative, measured from the top edge. Four cells of height 100 in three columns,
  // with spacing 10 and padding 5, end at -215 and give a height of 220.
  if (const Handle<UiRect> own = Object().Get<UiRect>()) own->size.y = padding - bottom;
}
