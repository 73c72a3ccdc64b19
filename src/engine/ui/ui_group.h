#pragma once

#include "engine/scene/component.h"

/// Fades or switches off its object and everything below it.
class UiGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;  ///< False leaves the hits in place, but no receiver hears of them.
  bool blocksHits = true;    ///< False lets the pointer through.
};

/// Cuts the drawing and the hits of its object, and of everything below it, to the object's upright rectangle.
class UiClip : public Component {};
