#pragma once

#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_receiver.h"

namespace Tavix::HyperCasual {

/// A button that counts as clicked as soon as it is pressed. Its owner polls it.
class DownButton : public Component, public PointerReceiver {
 public:
  Handle<Graphic> graphic;

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  bool Visible() const { return Object().IsActiveSelf(); }

  bool Interactable() const { return interactable; }
  void SetInteractable(bool isInteractable) {
    interactable = isInteractable;
    graphic->color = kWhite.Shaded(interactable ? 1 : 0.5f);
  }

  /// Whether it was pressed since the last call.
  bool PopClicked() { return std::exchange(clicked, false); }

  void OnPointerDown(const PointerEvent&) override { clicked = clicked || interactable; }

 private:
  bool clicked = false;
  bool interactable = true;
};

}  // namespace Tavix::HyperCasual
