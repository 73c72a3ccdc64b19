/*
 * Shows the swipe guide and stores that it was shown, so later calls return at once.
 */
#include "flow/first_swipe_guide.h"

#include "engine/platform/store.h"
#include "flow/game_manager.h"
#include "interface/ui_manager.h"

void ShowGuideIfNeeded() {
  if (Store::GetInt(PREF_HAS_SHOWN_GUIDE) == 1) return;
  // Returning here stores nothing, so a later call can still show the guide.
  if (!UIManager::Instance || !GameManager::Instance || GameManager::Instance->CurrentLevel() != 1) return;
  UIManager::Instance->ShowSwipeGuide();
  Store::SetInt(PREF_HAS_SHOWN_GUIDE, 1);
  Store::Save();
}
