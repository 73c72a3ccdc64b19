/*
 * Runs a reward button from its owner's updates: they say whether an ad is ready, and the tint,
 * the spinner and the right to fire follow from that. Presses, clicks and drags arrive as pointer
 * events.
 */
#include "services/hypercasual/widgets/reward_button.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "services/sound/sound_manager.h"

namespace Tavix::HyperCasual {

void RewardButton::ManualStart(std::function<void(int)> fire, bool free, std::string_view textOverride, int buttonId,
                               Handle<SoundManager> sounds) {
  onFire = std::move(fire);
  id = buttonId;
  pressed = false;
  if (sounds) soundManager = sounds;
  if (free) ToFree();
  if (!textOverride.empty()) text->SetText(textOverride);
  // Read from the images as they stand, so this has to run before an update tints them.
  originalMovieIconColor = movieIcon->color;
  originalBaseColor = baseImage->color;
}

void RewardButton::EnableClick(DragCallback beginDrag, DragCallback endDrag) {
  useClick = true;
  onBeginDrag = std::move(beginDrag);
  onEndDrag = std::move(endDrag);
}

void RewardButton::ManualUpdate(bool rewardedReady, float deltaTime) {
  loading = !Free() && !rewardedReady;
  const bool isInactive = loading || pressed;
  const bool looksLocked = useInactiveColorWhenLocked && !Free();
  // The locked look greys only the base and does not stop the button from firing.
  baseImage->color = isInactive || looksLocked ? inactiveColorTint : originalBaseColor;
  movieIcon->color = isInactive ? inactiveColorTint : originalMovieIconColor;

  loadingIcon->SetEnabled(loading && !pressed);
  if (loadingIcon->IsEnabled()) {
    SceneObject& spinner = loadingIcon->Object();
    spinner.SetLocalRotation(glm::normalize(spinner.LocalRotation() * AngleAxis(360 * deltaTime, kForward)));
  }
}

void RewardButton::ToFree() { movieIcon->SetEnabled(false); }

// The movie icon's enabled flag is the only record of being free, so switching the icon by other
// means changes how the button behaves.
bool RewardButton::Free() const { return !movieIcon->IsEnabled(); }

void RewardButton::OnPointerDown(const PointerEvent&) {
  if (!useClick) Fire();
}

void RewardButton::OnPointerClick(const PointerEvent&) {
  if (useClick && !dragging) Fire();
}

void RewardButton::OnBeginDrag(const PointerEvent& pointer) {
  dragging = true;
  if (onBeginDrag) onBeginDrag(pointer);
}

void RewardButton::OnEndDrag(const PointerEvent& pointer) {
  dragging = false;
  if (onEndDrag) onEndDrag(pointer);
}

void RewardButton::Fire() {
  // `loading` dates from the last update. Firing does not set `pressed`; until the owner does,
  // another press fires again.
  if (pressed || loading || !Object().IsActive()) return;
  if (soundManager && !soundName.empty()) soundManager->PlaySe(soundName);
  if (onFire) onFire(id);
}

}  // namespace Tavix::HyperCasual
