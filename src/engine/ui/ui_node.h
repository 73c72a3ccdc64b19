#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

class Canvas;

/// An object of a canvas's tree, with all that it inherits from above. Drawing and hit tests walk the tree with these.
struct UiNode {
  SceneObject* object = nullptr;
  UiFrame frame;
  Rect clip;  ///< In screen pixels.
  float alpha = 1;
  float brightness = 1;
  bool blocksHits = true;

  /// A pressed button is drawn smaller, but must go on catching the finger that presses its rim.
  /// A rehearsal also enters what is inactive.
  enum class Use { Drawing, Hits, Rehearsal };

  static UiNode Root(const Canvas& canvas, Use use);
  /// Nothing for a child that is inactive, or is a canvas of its own.
  std::optional<UiNode> Enter(SceneObject& child, Use use) const;

 private:
  void ApplyComponents(Use use);
};
