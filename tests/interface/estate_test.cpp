/*
 * Checks the property screen: what may be bought, what a purchase does to coins, rent and the
 * saved list, and how damaged lists or tables are met. Most tests store a list of owned ids and a
 * sum of coins, launch with the small table of the fixture and compare one letter per tile. The
 * last two use the default table instead.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/platform/input.h"
#include "flow/stage_cleanup_manager.h"
#include "interface/elements.h"
#include "interface/interface_test.h"
#include "interface/real_estate_table.h"
#include "interface/real_estate_tile.h"
#include "support/files.h"

class EstateTest : public InterfaceTest {
 protected:
  void OpenWith(std::string owned, int64_t coins) {
    Store::SetText("RealEstate_OwnedProperties", std::move(owned));
    Store::SetText("SafeBank_Coin", std::to_string(coins));
    Launch();
    Open(Ui().realEstateButton);
  }
  static std::vector<Handle<RealEstateTile>> Tiles() { return Scene::FindAll<RealEstateTile>(Inactive::Include); }
  /// A letter for each tile: owned, available or unavailable.
  static std::string Looks() {
    // A letter needs both the background and the matching control. A tile in a mixed state
    // therefore adds no letter or too many, and the comparison fails.
    std::string looks;
    for (const auto tile : Tiles()) {
      if (IsShown(tile->ownedBg) && !IsShown(tile->priceText)) looks += 'o';
      if (IsShown(tile->availableBg) && IsShown(tile->purchaseButton)) looks += 'a';
      if (IsShown(tile->unavailableBg) && IsShown(tile->unavailableButton)) looks += 'u';
    }
    return looks;
  }
  static std::string Owned() { return Store::GetText("RealEstate_OwnedProperties"); }
};

TEST_F(EstateTest, BuyingDebitsThePriceAndAddsTheRent) {
  OpenWith("[5,2]", 299);
  // The tiles follow the table, not the order of buying: ids 2 and 5 are owned, and 9 costs one
  // coin more than there is.
  EXPECT_EQ(Looks(), "oou");
  // Refused for three reasons in turn: too few coins, already owned, and not in the table.
  EXPECT_FALSE(Estate().PurchaseProperty(9));
  EXPECT_FALSE(Estate().PurchaseProperty(2));
  EXPECT_FALSE(Estate().PurchaseProperty(1));

  Bank().DebugSetCoin(300);
  Estate().RefreshUI();
  EXPECT_EQ(Looks(), "ooa");
  Click(Tiles()[2]->purchaseButton);
  RunSeconds(0.4f);
  EXPECT_EQ(Looks(), "ooo");
  EXPECT_EQ(Owned(), "[5,2,9]");
  EXPECT_EQ(Store::GetText("SafeBank_Coin"), "0");
  // 10 + 7 + 3, the rents of the three properties.
  EXPECT_EQ(Estate().totalPaymentText->Text(), "20");
  EXPECT_EQ(Bank().realEstateDepositNumText->Text(), "20");
}

TEST_F(EstateTest, WhereverTheDiskGivesOutAPurchaseIsSavedWholeOrNotAtAll) {
  std::set<std::string> outcomes;
  for (size_t room = 0; room <= 32'000; room += 4000) {
    OpenWith("[5]", 130);
    // The state before the purchase must be on disk before the room is limited, or there would be
    // nothing whole to fall back to.
    ASSERT_TRUE(Store::Save());
    {
      // The limit is the present size of the write-ahead log plus some room, so the rounds go from
      // no space at all to enough for the purchase.
      const FullDisk fullDisk(std::filesystem::file_size(host.setup.dataFolder / "save.db-wal") + room);
      EXPECT_TRUE(Estate().PurchaseProperty(2));
      // The engine has to shut down while the disk is still full, so that a last save on the way
      // out is held to the limit too.
      engine.reset();
    }
    Relaunch();
    outcomes.insert(Owned() + " with " + Store::GetText("SafeBank_Coin"));
  }
  // Both outcomes must occur, which shows that the steps of room reach across the point where
  // saving begins to succeed. Coins gone without the property, or the reverse, would add a third.
  EXPECT_THAT(outcomes, testing::UnorderedElementsAre("[5] with 130", "[5,2] with 30"));
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Saving failed")));
}

TEST_F(EstateTest, OnlyARunningCountUpRefusesTheNextPurchase) {
  OpenWith("", 600);
  Click(Tiles()[0]->purchaseButton);
  Click(Tiles()[1]->purchaseButton);
  // 500 coins are left for a price of 200, so it is the running count-up that refuses, not the
  // money.
  EXPECT_EQ(Owned(), "[2]");

  Estate().Object().SetActive(false);  // As when the manager sits on the screen that closes.
  Estate().Object().SetActive(true);
  Click(Tiles()[1]->purchaseButton);
  EXPECT_EQ(Owned(), "[2,5]");
}

TEST_F(EstateTest, AnUnreadableListIsLoggedAndKeptUntilAPurchase) {
  for (const std::string text : {"[5,", "[\"5\"]", "[99999999999]", "5", "null"}) {
    Relaunch();
    OpenWith(text, 100);
    EXPECT_EQ(TakeErrors().size(), 1U) << text;
    EXPECT_EQ(Looks(), "auu");
    Relaunch();
    // Reading the list must not write an empty one over it; the text is still there after another
    // start.
    EXPECT_EQ(Owned(), text);
  }
  Store::SetInt("RealEstate_OwnedProperties", 5);
  Launch();
  EXPECT_EQ(TakeErrors().size(), 1U);
  // Paid with the 100 coins that the last round stored.
  EXPECT_TRUE(Estate().PurchaseProperty(2));
  EXPECT_EQ(Owned(), "[2]");
}

TEST_F(EstateTest, AnotherTableTakesOverAtTheNextOpening) {
  OpenWith("[5,2]", 0);
  Click(Estate().backButton);
  RunFrames(3);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("back").Times(1));
  table->realEstateTable = std::make_shared<RealEstateTable>(RealEstateTable{{{4, 1, 1}, {5, 1, 50}}});
  Open(Ui().realEstateButton);
  EXPECT_EQ(Looks(), "uo");
  // Id 2 is still in the saved list but not in this table, so it brings no rent; id 5 brings its
  // new 50.
  EXPECT_EQ(Estate().TotalRentPerCycle(), 50);
}

TEST_F(EstateTest, ATableWithANegativeAmountIsRejected) {
  Assets::Provide("RealEstateTables/debt.json", R"({"properties": [{"id": 1, "price": 5, "rentPerCycle": -1}]})");
  EXPECT_FALSE(RealEstateTable::Load("debt"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not negative")));
}

TEST_F(EstateTest, TheDefaultTableRisesThroughFortyEightPicturedProperties) {
  const auto catalogue = RealEstateTable::LoadDefault();
  ASSERT_EQ(catalogue->PropertyCount(), 48);
  std::set<std::string> pictures;
  // Puts the first expected id at 0, so the 48 ids run from 0 to 47.
  PropertyData previous{.id = -1};
  for (const PropertyData& property : catalogue->GetAllProperties()) {
    EXPECT_EQ(property.id, previous.id + 1);
    EXPECT_GT(property.price, previous.price);
    EXPECT_GT(property.rentPerCycle, previous.rentPerCycle);
    EXPECT_TRUE(Bitmap::Load(property.imagePath + ".svg", 0.1f));
    EXPECT_TRUE(pictures.insert(property.imagePath).second);
    previous = property;
  }
}

TEST_F(EstateTest, TheGridScrollsWithoutBuyingAndOutlastsAStageCleanup) {
  // Without a table of its own the level table leads to the default one, with its 48 properties.
  table->realEstateTable = nullptr;
  OpenWith("", 1'000'000'000'000);
  Scene::Create("Cleanup").Add<StageCleanupManager>().PerformStageCleanup();
  RunSeconds(0.5f);
  ASSERT_EQ(Tiles().size(), 48U);

  // The swipe begins on a purchase button on purpose: a press that turns into a drag must scroll
  // and not buy.
  const Vec2 start = UiRect::ScreenRectOf(Tiles()[7]->purchaseButton->Object()).Center();
  Swipe(start, start + Vec2(0, 600));
  EXPECT_GT(Scene::Find<ScrollView>()->Offset(), 500);
  EXPECT_EQ(Owned(), "");

  Input::Current().OnWheel(-100);
  RunSeconds(3);
  Click(Tiles().back()->purchaseButton);
  EXPECT_EQ(Owned(), "[47]");
}
