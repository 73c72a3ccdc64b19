#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

/// The root of a tree of interface objects, which covers the screen. Parents are drawn before their children, and
/// earlier children before later ones. While it is disabled, the tree is neither drawn nor hit.
class Canvas : public Component {
 public:
  int sortingOrder = 0;  ///< Higher is in front; among equals, the later made.
  /// Scales the canvas so that it is this many units wide. Without one, a unit is a screen pixel.
  std::optional<Vec2> referenceResolution;
  bool takesHits = true;

  UiFrame Frame() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
