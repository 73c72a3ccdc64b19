/*
 * Offers moves for tests in which the game may ignore the player. Where the base class throws on
 * an unanswered move, these check each step and quietly give up, so a test can go on to its next
 * move. They work through the driver and the screens' instances, so the game has to be started
 * first.
 */
#pragma once

#include "engine/platform/store.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/button.h"
#include "interface/real_estate_manager.h"
#include "interface/real_estate_tile.h"
#include "interface/safe_bank_manager.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"
#include "support/play_test.h"

/// Plays the whole game under conditions in which any move may go unanswered.
class FaultsTest : public PlayTest {
 protected:
  static constexpr int kLevel = 12;  ///< Every screen is unlocked.
  static constexpr int kMovieCoins = 40;
  static constexpr int kCoins = 30'000;
  static constexpr int kCoinsToCollect = 20'000;

  static void SaveWealthyPlayer() {
    SaveReachedLevel(kLevel);
    Store::SetInt(ZumoClipManager::KEY_COIN, kMovieCoins);
    Store::SetText(SafeBankManager::KEY_COIN, std::to_string(kCoins));
    Store::SetText(SafeBankManager::KEY_TRANSFER, std::to_string(kCoinsToCollect));
  }

  // Unlike `LaunchWith`, neither relaunches first nor insists that an attempt begins.
  void StartGame() {
    LaunchGame();
    driver.emplace(*engine);
  }

  void TryALevel() {
    if (!driver->AwaitAttempt()) return;
    // An unanswered throw does not end the try, since some tables skip the throw. Only a throw
    // that brings no goal does.
    if (driver->ThrowStone({}) && !driver->AwaitGoal()) return;
    // Without a goal, aims at the water's surface, 15 along z.
    const Vec3 target = View().Goal().value_or(Vec3(0, View().WaterHeight(), 15));
    if (driver->DiveAt(target) && driver->AwaitResult()) driver->AwaitAttempt();
  }

  void TryAnUpload() {
    Click(UIManager::Instance->zumoClipButton);
    // The instance is checked because the tap before it may not have opened the screen.
    if (ZumoClipManager::Instance) Click(ZumoClipManager::Instance->uploadButton);
    driver->RunSeconds(2);
    Click(UIManager::Instance->zumoClipBackButton);
  }

  void TryToCollect() {
    Click(UIManager::Instance->bankButton);
    Click(SafeBankManager::Instance->getButton);
    Click(UIManager::Instance->safeBankBackButton);
  }

  void TryPurchases() {
    constexpr size_t kTilesInView = 6;
    Click(UIManager::Instance->realEstateButton);
    const std::vector<Handle<RealEstateTile>> tiles = Scene::FindAll<RealEstateTile>();
    for (size_t i = 0; i < std::min(tiles.size(), kTilesInView); ++i) Click(tiles[i]->purchaseButton);
    Click(RealEstateManager::Instance->backButton);
  }

  void TryEverything() {
    TryALevel();
    TryAnUpload();
    TryToCollect();
    TryPurchases();
  }

 private:
  void Click(Handle<Button> button) {
    if (!button || !button->Object().IsActive()) return;
    driver->Tap(UiRect::ScreenRectOf(button->Object()).Center());
    driver->RunSeconds(0.7f);
  }
};
