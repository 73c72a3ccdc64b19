#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Image;
class Label;
struct HappeningResultData;

/// What a clear earned, as a row of icons with a number on each.
class HappeningResultUI : public Component {
 public:
  struct ResultSlot {
    Handle<SceneObject> slotObject;
    Handle<Image> iconImage;
    Handle<Label> badgeText;
  };

  std::vector<ResultSlot> slots{6};  ///< Filled from the left; what does not fit is dropped.
  SpriteRef diveIcon, riskyDiveIcon;
  Handle<Label> totalCoinText;
  Handle<Image> totalCoinIcon;

  void ShowResult(const HappeningResultData& result);
  void Hide();

 private:
  void HideAllSlots();
  void SetupSlot(size_t index, const SpriteRef& icon, int count);
};
