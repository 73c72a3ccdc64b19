/*
 * Lists a canvas with the interface while it is enabled, and maps its units to screen pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

UiFrame Canvas::Frame() const {
  // On a screen 1000 pixels wide, a reference width of 500 gives a scale of 2, and x runs from
  // -250 to 250 about the centre.
  const float scale = referenceResolution ? Screen::kWidth / referenceResolution->x : 1;
  const Vec2 center = Screen::Size() / 2.0f;
  return {{-center / scale, center / scale}, {{scale, 0}, {0, scale}, center}};
}

void Canvas::OnEnable() { Ui::Current().canvases.emplace_back(this); }

void Canvas::OnDisable() { std::erase(Ui::Current().canvases, Handle<Canvas>(this)); }
