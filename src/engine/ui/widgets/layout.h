#pragma once

#include "engine/ui/ui_rect.h"

/// Places the active children of its object, whenever they are drawn, hit or measured.
class Layout : public Component {
 public:
  virtual void Arrange() = 0;

  /// Does nothing for an object without an enabled layout.
  static void ArrangeChildrenOf(const SceneObject& object);
};

/// Lines the children up at their own sizes, closing the gaps that inactive ones leave.
class StackLayout : public Layout {
 public:
  enum class Direction { Rightward, Downward };

  Direction direction = Direction::Rightward;
  float spacing = 0;
  Vec2 align = Anchor::Center;  ///< Where the line sits in the rectangle.

  void Arrange() override;
};

/// Fills rows of equal cells from the top, centred, and makes its own rectangle as tall as they are.
class GridLayout : public Layout {
 public:
  int columns = 3;
  Vec2 cellSize{100};
  Vec2 spacing;
  float padding = 0;  ///< Above the first row and below the last.

  void Arrange() override;
};
