#pragma once

#include <string_view>

#include "content/screens/widgets.h"

namespace Icon {
inline constexpr std::string_view kSubscribers = "ui/subscribers";
}

/// What the economy's screens share: a canvas that hides the game and takes every hit, and the row along its top.
struct Page {
  static constexpr float kWidth = 1000;  ///< Between the margins.

  SceneObject& canvas;
  Button& back;
  Label& balance;

  /// `currency` is the icon of what the screen deals in.
  static Page Build(std::string_view title, const Swatch& swatch, std::string_view currency);
};

/// Centred across its parent, with its upper edge `top` below the parent's.
inline Place FromTop(float top, Vec2 size, float x = 0) { return Place::At(Anchor::Top, {x, -top - size.y / 2}, size); }
/// With its left or right edge `inset` inside the parent's.
inline Place FromLeft(float inset, Vec2 size, float y = 0) {
  return Place::At(Anchor::Left, {inset + size.x / 2, y}, size);
}
inline Place FromRight(float inset, Vec2 size, float y = 0) {
  return Place::At(Anchor::Right, {-inset - size.x / 2, y}, size);
}

/// The screen's one large button, within reach of the thumb, with a line below it that says what it is for.
Button& AddMainButton(const Page& page, std::string_view caption, std::string_view icon, std::string_view hint);
