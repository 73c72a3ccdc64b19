#pragma once

#include <chrono>

#include "engine/platform/store.h"
#include "engine/ui/builders.h"
#include "flow/levels/level_table.h"
#include "interface/real_estate_manager.h"
#include "interface/safe_bank_manager.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"
#include "support/engine_test.h"

using namespace std::chrono_literals;

/// The game's own screens and service layer at level 1, with no stage behind them.
class InterfaceTest : public EngineTest {
 protected:
  InterfaceTest();

  /// Builds the scene and lets it start. Set `table` and the store first.
  void Launch();
  void ComeBackAfter(std::chrono::seconds absence);

  void Click(Handle<Component> element);
  /// Clicks one of the HUD's buttons, and waits for the screen to settle.
  void Open(Handle<Button> button);

  static UIManager& Ui() { return *UIManager::Instance; }
  static ZumoClipManager& Channel() { return *ZumoClipManager::Instance; }
  static SafeBankManager& Bank() { return *SafeBankManager::Instance; }
  static RealEstateManager& Estate() { return *RealEstateManager::Instance; }

  /// Has the economy on, with a catalogue of three: id 2 at 100 with rent 10, 5 at 200 with 7, and 9 at 300 with 3.
  const std::shared_ptr<LevelTable> table = std::make_shared<LevelTable>();
};
