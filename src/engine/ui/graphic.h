#pragma once

#include "engine/core/color.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui_rect.h"

/// Something drawn in its object's rectangle. While it is disabled it is neither drawn nor hit.
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool takesHits = false;  ///< Catches the pointer anywhere in its rectangle, even while transparent.

  void SetAlpha(float alpha) { color.a = alpha; }
  UiRect& Rectangle() const { return Object().GetOrAdd<UiRect>(); }

  /// Called each time it is drawn, unless `color` is transparent.
  virtual void Paint(Painter& painter, const Rect& rect) = 0;
};
