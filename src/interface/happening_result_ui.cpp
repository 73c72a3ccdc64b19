/*
 * Packs a result into a row of icon slots from the left: an entry that passes its check takes the
 * next index, so one that fails leaves no gap. Showing starts by hiding the slots, since the last
 * result may have filled more of them.
 */
#include "interface/happening_result_ui.h"

#include "engine/ui/widgets/image.h"
#include "interface/elements.h"
#include "presentation/happenings/happening_result_data.h"

void HappeningResultUI::ShowResult(const HappeningResultData& result) {
  HideAllSlots();
  size_t next = 0;
  if (result.diveCount > 0) SetupSlot(next++, diveIcon, result.diveCount);
  if (result.riskyDiveReward > 0) SetupSlot(next++, riskyDiveIcon, result.riskyDiveReward);
  for (const HappeningDisplayInfo& happening : result.happenings) {
    if (happening.icon && happening.reward > 0) SetupSlot(next++, happening.icon, happening.reward);
  }
  SetText(totalCoinText, fmt::format("+{}", result.totalMovieCoin));
  Object().SetActive(true);
}

void HappeningResultUI::Hide() {
  HideAllSlots();
  Object().SetActive(false);
}

void HappeningResultUI::HideAllSlots() {
  for (const ResultSlot& slot : slots) SetShown(slot.slotObject, false);
}

void HappeningResultUI::SetupSlot(size_t index, const SpriteRef& icon, int count) {
  // With six slots, both dive entries and five happenings, the last one has index 6 and is
  // dropped, while the total still comes from the result.
  if (index >= slots.size()) return;
  const ResultSlot& slot = slots[index];
  if (slot.iconImage) slot.iconImage->sprite = icon;
  SetText(slot.badgeText, std::to_string(count));
  SetShown(slot.slotObject, true);
}
