#pragma once

#include <optional>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite_queue.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui_node.h"

/// Turns canvases into the overlay's triangles.
class UiRenderer final : private Painter {
 public:
  void Draw(const std::vector<Handle<Canvas>>& backToFront, Overlay& target);
  /// Gets the pictures and letters of a canvas ready, hidden ones too, so that showing them holds up no frame.
  void Rehearse(const Canvas& canvas, float pixelScale);

 private:
  /// One coat of paint over all the letters of a text.
  struct TextCoat {
    Color top;
    Color bottom;
    float growth = 0;  ///< Ems.
    Vec2 offset;
    bool drawsEmoji = false;
  };

  void DrawTree(const UiNode& root);
  void RehearseTree(const UiNode& root);
  void Paint(const UiNode& painted, bool asRehearsal);
  const Sprite::Raster* RasterOf(const Sprite& sprite, float magnification);  ///< Null when there is none to draw.
  void RehearseText(const TextLayout& layout);

  void Quad(const Rect& area, Color color, const SpriteRef& sprite, const Rect& part) override;
  void Picture(const Sprite& sprite, const Rect& area, const Rect& shown, Color color) override;
  FontLibrary& Fonts() override;
  void Text(const TextLayout& layout, const TextStyle& style, Color color) override;

  void Coat(const TextLayout& layout, const TextCoat& coat);
  void SkipWhatIsCovered(const Rect& area, Color color);
  /// `uv.min` is the texture's point at the area's top left.
  void Emit(OverlayStyle style, const Rect& area, const Rect& uv, Color top, Color bottom);

  std::optional<FontLibrary> fonts;
  SpriteQueue upcomingSprites;
  bool isRehearsing = false;
  Overlay* overlay = nullptr;
  const UiNode* node = nullptr;  ///< Being painted.
  float pixelsPerUnit = 1;       ///< Of the canvas in the window. It leaves out the passing scales of animations.
};
