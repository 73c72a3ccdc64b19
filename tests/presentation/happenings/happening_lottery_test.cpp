/*
 * Exercises the whole path from a lottery table to happenings in the scene, their rewards and the
 * result data. Rows go into shared settings, and LoadLevel hands these to the manager, registers
 * the cliff, draws, spawns and reads back the ids found in the scene. The manager lives as long as
 * the test, so a level can be judged against the one before it. Places come from the cliff's
 * locators, of which the fixture supplies one.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/platform/store.h"
#include "engine/ui/sprite.h"
#include "presentation/happenings/cat_happening_controller.h"
#include "presentation/happenings/happening_definition.h"
#include "presentation/happenings/happening_manager.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Ids = std::vector<std::string>;

class HappeningLotteryTest : public EngineTest {
 protected:
  HappeningLotteryTest() { cliff.locators.push_back({.locator = Seat({1, 2, 3})}); }

  SceneObject& Seat(Vec3 position) { return cliff.Object().AddChild("Seat", position, Euler(0, 90, 0)); }

  /// A certain row, whose happening is named after its id.
  HappeningLotteryEntry& AddRow(std::string id, HappeningType type = HappeningType::Fog, std::string group = {}) {
    // Each type gets the same controller here, so the type matters only to the draw and the
    // placing.
    const Template actor = MakeTemplate(id, [](SceneObject& root) { root.Add<CatHappeningController>(); });
    const HappeningDefinition definition{.happeningId = id,
                                         .happeningType = type,
                                         .exclusionGroup = group,
                                         .happeningPrefab = actor,
                                         .resultIcon = Sprite::FromBitmap({})};
    // Use the returned reference at once, since adding another row may move the table's entries.
    return settings->lotteryTable.emplace_back(std::make_shared<HappeningDefinition>(definition), 1.0f);
  }

  Ids LoadLevel() {
    manager.SetSettings(settings);
    manager.OnCliffLoaded(cliff.Object());
    manager.PerformLottery();
    manager.SpawnHappenings();
    RunFrames();
    Ids drawn;
    // Reading the scene leaves out a happening that was drawn but could not be spawned.
    for (const auto actor : Scene::FindAll<BaseHappeningController>())
      drawn.push_back(actor->Definition()->happeningId);
    return drawn;
  }

  std::shared_ptr<HappeningSettings> settings = std::make_shared<HappeningSettings>();
  HappeningManager& manager = Scene::Create("HappeningManager").Add<HappeningManager>();
  CliffHappeningLocators& cliff = Scene::Create("Cliff").Add<CliffHappeningLocators>();
};

TEST_F(HappeningLotteryTest, KeepsToTheLimitAndTheGroupsAndNeverRepeatsTheLastLevel) {
  for (const char* id : {"a", "b", "c", "d"}) AddRow(id);
  for (const char* id : {"x1", "x2", "x3"}) AddRow(id, HappeningType::Fog, "x");

  Ids previous;
  std::set<std::string> seen;
  for (int level = 0; level < 60; ++level) {
    const Ids drawn = LoadLevel();
    // Two is the limit the settings start with.
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_FALSE(drawn[0].starts_with('x') && drawn[1].starts_with('x'));
    // Barring the last pair leaves five of the seven rows, at least two of them outside the group,
    // so a level can still be filled.
    for (const std::string& id : drawn) EXPECT_THAT(previous, testing::Not(testing::Contains(id)));
    seen.insert(drawn.begin(), drawn.end());
    previous = drawn;
  }
  // All seven ids have to turn up within the 60 levels, so no row is shut out for good.
  EXPECT_EQ(seen.size(), 7);
}

TEST_F(HappeningLotteryTest, SkipsRowsThatAreEmptyLockedImprobableOrWithoutAPlace) {
  // High enough that the limit drops none of the rows below.
  settings->maxHappeningsPerJump = 9;
  settings->lotteryTable.push_back({.probability = 1});
  AddRow("cat", HappeningType::Cat);
  AddRow("ufo", HappeningType::UFO);
  AddRow("shark", HappeningType::Shark);
  AddRow("later").minStageNumber = 2;
  AddRow("never").probability = 0;
  cliff.paths.push_back({.happeningType = HappeningType::UFO});  // No waypoints.
  EXPECT_THAT(LoadLevel(), UnorderedElementsAre("cat", "shark"));

  settings->forceSpawnHappenings = true;
  // Forcing overrides the zero probability but not the other bars: cat and shark were in the last
  // level, the ufo has no waypoints and the later row needs stage 2.
  EXPECT_THAT(LoadLevel(), ElementsAre("never"));

  // Cat and shark were not in the last level, so this time it is the lack of places that keeps
  // them away.
  cliff.locators.clear();
  EXPECT_THAT(LoadLevel(), IsEmpty()) << "a cliff without any place gets no shark either";
}

TEST_F(HappeningLotteryTest, SeatsACatOnEachOfItsLocatorsInTurn) {
  cliff.locators.push_back({.locator = Seat({7, 8, 9})});
  AddRow("cat", HappeningType::Cat);
  LoadLevel();

  std::set<int> seats;
  for (int i = 0; i < 12; ++i) {
    // Spawning again without a new draw keeps the same cat row while its seat changes.
    manager.SpawnHappenings();
    RunFrames();
    const auto cat = Scene::Find<CatHappeningController>();
    seats.insert(cat->LocatorIndex());
    EXPECT_THAT(cat->Object().Position(), IsNear(cliff.locators[cat->LocatorIndex()].locator->Position(), 1e-4f));
    // The seats are turned 90 degrees about Y, which points the cat along +X.
    EXPECT_THAT(cat->Object().Forward(), IsNear(kRight, 1e-4f));
  }
  EXPECT_THAT(seats, ElementsAre(0, 1));
}

TEST_F(HappeningLotteryTest, PaysOnceAndListsOneResultRowForEachId) {
  settings->maxHappeningsPerJump = 3;
  AddRow("twin").customCoinReward = 2;
  AddRow("twin").customCoinReward = 3;
  AddRow("plain");
  Store::SetInt("ZumoClip_MovieClipCoin", 10);
  LoadLevel();

  manager.GrantRewards();
  manager.GrantRewards();
  // 10 + 2 + 3 + 1 = 16: the plain row pays 1 by default, and the second grant adds nothing.
  EXPECT_EQ(Store::GetInt("ZumoClip_MovieClipCoin"), 16);

  const HappeningResultData result = manager.CreateResultData(2, 4);
  const auto paying = [](int coins) { return testing::Field(&HappeningDisplayInfo::reward, coins); };
  // The twins share an id and merge into one row paying 2 + 3 = 5.
  EXPECT_THAT(result.happenings, UnorderedElementsAre(paying(5), paying(1)));
  // The dive pays 2 * 4 = 8, and the total below still counts the 6 coins of the happenings
  // although they have been granted already.
  EXPECT_EQ(result.riskyDiveReward, 8);
  EXPECT_EQ(result.totalMovieCoin, 8 + 6 + 1);
}

TEST_F(HappeningLotteryTest, ADefinitionWithAnUnknownTemplateIsSkippedAndOneWithAnUnknownTypeIsReported) {
  Assets::Provide("Ghost.json", R"({"happeningId": "ghost", "happeningType": "Fog", "happeningPrefab": "Nowhere"})");
  Assets::Provide("Whale.json", R"({"happeningId": "whale", "happeningType": "Whale"})");
  Assets::Provide("Odd.json", R"({"forceSpawnHappenings": true,
                                  "lotteryTable": [{"definition": "Ghost"}, {"definition": "Whale"}]})");
  *settings = *Assets::LoadData<HappeningSettings>("Odd");
  // The one error concerns the unknown type; loading does not report the unknown template.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("happeningType")));

  EXPECT_THAT(LoadLevel(), IsEmpty());
  // The lottery confirms one row although spawning puts nothing in the scene.
  EXPECT_EQ(manager.ConfirmedHappeningCount(), 1);
}

}  // namespace
