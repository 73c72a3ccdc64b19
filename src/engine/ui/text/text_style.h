#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

enum class TextFit {
  Shrink,    ///< Lines break only at line feeds, and the text gets smaller until it fits.
  Wrap,      ///< Lines break at the rectangle's width, and the text gets smaller until its height fits.
  Overflow,  ///< As it is, whatever the rectangle.
};

/// Lengths are canvas units. Outline and shadow shrink and fade with the text.
struct TextStyle {
  float size = 48;
  Color color = kWhite;  ///< What `AddLabel` gives the label, whose own colour counts from then on.
  Vec2 align = Anchor::Center;
  TextFit fit = TextFit::Shrink;
  float outline = 0;  ///< At most a sixth of the size.
  Color outlineColor = kBlack;
  Vec2 shadowOffset;  ///< Zero for no shadow.
  Color shadowColor = kBlack.WithAlpha(0.35f);
  Color topTint = kWhite;  ///< These two multiply the colour, blending from the head of each line to its foot.
  Color bottomTint = kWhite;
  float lineHeight = 1.25f;  ///< In sizes.

  TextStyle Aligned(Vec2 anchor) const {
    TextStyle changed = *this;
    changed.align = anchor;
    return changed;
  }
};
