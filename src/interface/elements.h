#pragma once

// Any element of a screen may be missing from the scene. These do nothing, or say no, for one that is.

#include <string_view>

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

inline void SetText(Handle<Label> label, std::string_view text) {
  if (label) label->SetText(text);
}

inline void SetColor(Handle<Graphic> graphic, Color color) {
  if (graphic) graphic->color = color;
}
inline void SetAlpha(Handle<Graphic> graphic, float alpha) {
  if (graphic) graphic->SetAlpha(alpha);
}
inline void SetFill(Handle<Image> image, float amount) {
  if (image) image->fillAmount = amount;
}

inline void SetShown(Handle<SceneObject> object, bool shown) {
  if (object) object->SetActive(shown);
}
inline void SetShown(Handle<Component> element, bool shown) {
  if (element) element->Object().SetActive(shown);
}

/// Whether its own switch is on, whatever its parents'.
inline bool IsShown(Handle<SceneObject> object) { return object && object->IsActiveSelf(); }
inline bool IsShown(Handle<Component> element) { return element && element->Object().IsActiveSelf(); }

/// Whether it is shown, and all its parents are.
inline bool IsOnScreen(Handle<SceneObject> object) { return object && object->IsActive(); }
inline bool IsOnScreen(Handle<Component> element) { return element && element->Object().IsActive(); }
