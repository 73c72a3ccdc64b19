#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_style.h"

/// UTF-8 text in Latin, Japanese or Chinese script, with colour emoji.
class Label : public Graphic {
 public:
  TextStyle style;

  Label();
  ~Label() override;

  const std::string& Text() const { return text; }
  void SetText(std::string_view newText) { text = newText; }  ///< Laid out again only if it differs when next drawn.

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  std::string text;
  std::unique_ptr<TextLayout> layout;
};
