/*
 * Builds the text layout at the first paint with text, then updates and draws that same layout.
 */
#include "engine/ui/widgets/label.h"

#include "engine/ui/text/text_layout.h"

// Defined here, where TextLayout is complete, so that the unique_ptr can delete it.
Label::Label() = default;

Label::~Label() = default;

void Label::Paint(Painter& painter, const Rect& rect) {
  if (text.empty()) return;
  if (!layout) layout = std::make_unique<TextLayout>();
  layout->Update(painter.Fonts(), text, style, rect);
  painter.Text(*layout, style, color);
}
