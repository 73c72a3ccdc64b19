#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/pointer_receiver.h"

class Image;
class Label;

namespace Tavix {
class SoundManager;
}

namespace Tavix::HyperCasual {

/// Offers a reward for watching an ad, or for free. It spins and does not fire until an ad is ready.
class RewardButton : public Component, public PointerReceiver {
 public:
  using DragCallback = std::function<void(const PointerEvent&)>;

  std::string soundName;
  Color inactiveColorTint{0.5f, 0.5f, 0.5f, 1};
  Handle<Image> baseImage;
  Handle<Image> movieIcon;
  Handle<Image> loadingIcon;
  Handle<Label> text;
  bool useInactiveColorWhenLocked = false;
  bool useClick = false;  ///< Fires at the click, not at the press, so that it can sit in a list that scrolls.
  Handle<SoundManager> soundManager;

  /// An empty `textOverride` keeps the label, and an empty `sounds` keeps `soundManager`.
  void ManualStart(std::function<void(int id)> fire, bool free, std::string_view textOverride, int buttonId,
                   Handle<SoundManager> sounds);
  void EnableClick(DragCallback beginDrag, DragCallback endDrag);
  void ManualUpdate(bool rewardedReady, float deltaTime);

  void ToFree();
  bool Free() const;
  int Id() const { return id; }             ///< What `fire` is called with.
  bool Pressed() const { return pressed; }  ///< The owner sets this to hold the button while the ad runs.
  void SetPressed(bool isPressed) { pressed = isPressed; }
  void Reset() { pressed = false; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;

 private:
  void Fire();

  std::function<void(int)> onFire;
  DragCallback onBeginDrag;
  DragCallback onEndDrag;
  Color originalMovieIconColor;
  Color originalBaseColor;
  int id = 0;
  bool pressed = false;
  bool loading = false;
  bool dragging = false;
};

}  // namespace Tavix::HyperCasual
