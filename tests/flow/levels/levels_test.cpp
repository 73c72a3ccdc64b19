/*
 * Follows the game from level to level: which cliff stands, how high the water is, what is saved
 * and what is reported when data is missing. Tests describe a table of levels with TableWith(),
 * launch it, and advance by a clear, a jump or a debug button. Those that must change something
 * before the first frame call Provide() and LaunchGame() themselves instead of Launch(). Names of
 * the cliff objects tell the current cliff from the one preloaded for the next level.
 */
#include <thread>

#include "engine/render/renderers/mesh_renderer.h"
#include "flow/water/water_level_animation_manager.h"
#include "services/hypercasual/system_service.h"
#include "support/play_test.h"

namespace {

using Tavix::HyperCasual::SystemService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelsTest : public PlayTest {
 protected:
  /// The first level has cliff "A" and its water at -20.
  static TestTable TableWith(std::vector<TestLevel> laterLevels, std::string values = {}) {
    return {.waterHeight = -20, .values = std::move(values), .laterLevels = std::move(laterLevels)};
  }
  static float WaterHeight() { return Water().Object().Position().y; }
  static std::vector<std::string> CliffNames() {
    std::vector<std::string> names;
    for (const auto cliff : Levels().cliffParent->Children()) names.push_back(cliff->name);
    return names;
  }
  /// Puts a new game manager, which wires itself afresh, in the place of the scene's.
  static void RecreateGameManager() {
    // The owner and the two references are taken from the old manager first, because Game() cannot
    // be asked once it is destroyed. The new one gets them through the callback given to Add().
    const Handle<SceneObject> managers = Game().Object();
    const auto configure = [cpiTestKit = Game().cpiTestKit, service = Game().systemService](GameManager& game) {
      game.cpiTestKit = cpiTestKit;
      game.systemService = service;
    };
    Game().DestroyNow();
    managers->Add<GameManager>(configure);
  }
};

TEST_F(LevelsTest, ANewCliffIsPreloadedAndTheLevelSurvivesARelaunch) {
  const TestTable table = TableWith({{"B", -50}});
  Launch(table);
  EXPECT_THAT(CliffNames(), ElementsAre("Cliff_Level_1", "Cliff_Preloaded"));
  const Handle<SceneObject> preloaded = Levels().cliffParent->Children().back();
  EXPECT_FALSE(preloaded->IsActive());

  ClearLevel();
  // The same object under a new name: the preloaded cliff is put to use, not built a second time.
  EXPECT_EQ(Scene::FindNamed("Cliff_Level_2"), preloaded);
  EXPECT_FALSE(Scene::FindNamed("Cliff_Level_1"));
  EXPECT_EQ(WaterHeight(), -50);

  // Launching the same table again keeps the saved progress, so it opens on level 2.
  Launch(table);
  EXPECT_EQ(Game().CurrentLevel(), 2);
  EXPECT_EQ(WaterHeight(), -50);
}

TEST_F(LevelsTest, NoPictureShowsTwoCliffs) {
  struct Onlooker : Component {
    std::ptrdiff_t mostCliffs = 0;

    // Each cliff carries one "Rock". Keeping the highest count of any frame catches an overlap
    // that lasts for a single picture.
    void OnAfterFrame() override {
      const auto isCliff = [](const Renderer* renderer) { return renderer->Object().name == "Rock"; };
      mostCliffs = std::max(mostCliffs, std::ranges::count_if(Renderer::AllLive(), isCliff));
    }
  };
  TestTable table = TableWith({{"B", -50}});
  table.furnish = [](SceneObject& cliff) { cliff.AddChild("Rock").Add<MeshRenderer>(); };
  Launch(table);
  const Onlooker& onlooker = Scene::Create("Onlooker").Add<Onlooker>();
  ClearLevel();
  EXPECT_EQ(onlooker.mostCliffs, 1);
}

TEST_F(LevelsTest, OnTheSameCliffTheWaterMovesSmoothly) {
  Launch(TableWith({{"A", -50}}));
  const Handle<SceneObject> cliff = Scene::FindNamed("Cliff_Level_1");
  ClearLevel();
  // Consecutive levels with one cliff keep the object and only rename it.
  EXPECT_EQ(cliff->name, "Cliff_Level_2");
  // The water has left -20 but is still far from -50 when the next attempt is ready.
  EXPECT_THAT(WaterHeight(), testing::AllOf(testing::Lt(-20), testing::Gt(-30)));
  RunSeconds(2);
  EXPECT_EQ(WaterHeight(), -50);
}

TEST_F(LevelsTest, WithoutAnAnimatorTheWaterMovesAtOnce) {
  Launch(TableWith({{"A", -50}}));
  Scene::Find<WaterLevelAnimationManager>()->DestroyNow();
  ClearLevel();
  EXPECT_EQ(WaterHeight(), -50);
}

TEST_F(LevelsTest, PlayLoopsAtTheLoopPointButARelaunchIgnoresIt) {
  const TestTable table =
      TableWith({{"A", -2}, {"A", -3}}, R"("enableLevelLoopPoint": true, "levelLoopStartPoint": 2)");
  Launch(table);
  std::vector<float> heights;
  for (int advance = 0; advance < 3; ++advance) {
    Levels().AdvanceToNextLevel();
    heights.push_back(Levels().CurrentLevelData()->waterHeight);
  }
  // The three levels have water at -20, -2 and -3. Level 4 lies past the table and goes back to
  // the loop point, level 2, hence -2 again.
  EXPECT_THAT(heights, ElementsAre(-2, -3, -2));

  Launch(table);
  EXPECT_EQ(Game().CurrentLevel(), 4);
  // After a relaunch level 4 is counted through the whole table: (4 - 1) % 3 = 0, the first entry.
  EXPECT_EQ(WaterHeight(), -20);
}

TEST_F(LevelsTest, TheLevelNumberStaysInRange) {
  for (const auto& [saved, level] : {std::pair{0, 1}, {-7, 1}, {INT_MIN, 1}, {INT_MAX, 9999}}) {
    // Inside the lambda level is the saved number; outside it is the number expected.
    LaunchWith([level = saved] {
      Provide(TableWith({{"B"}}));
      SaveReachedLevel(level);
    });
    EXPECT_EQ(Game().CurrentLevel(), level) << saved;
  }
  // The last row has left the game at 9999, where a clear has nowhere further to go.
  ClearLevel();
  EXPECT_EQ(Game().CurrentLevel(), 9999);
  Levels().JumpToLevel(10000);
  EXPECT_THAT(Warnings(), Contains("⚠️ 無効なレベル番号: 10000。範囲は 1～9999 です。"));
  SystemService::Instance->OnNextLevelButton();
  // The debug buttons wrap around at both ends, unlike a clear, which stays, and a jump, which is
  // refused.
  EXPECT_EQ(Game().CurrentLevel(), 1);
  SystemService::Instance->OnPrevLevelButton();
  EXPECT_EQ(Game().CurrentLevel(), 9999);
}

TEST_F(LevelsTest, TheDebugStartLevelStaysInRangeAndRepeatsTheTable) {
  // Out-of-range wishes are clamped first and then repeat the table of two. Level 4 gives (4 - 1)
  // % 2 = 1, the entry at -50, and 9999 gives 0, the one at -20.
  for (const auto& [wanted, level, waterHeight] :
       {std::tuple{0, 1, -20}, {-7, 1, -20}, {4, 4, -50}, {10000, 9999, -20}}) {
    Relaunch();
    Provide(TableWith({{"B", -50}}));
    LaunchGame();
    // Set between building the scene and its first frame, so that the level manager finds the
    // values when it starts.
    Levels().useDebugStartLevel = true;
    Levels().debugStartLevel = wanted;
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return !Levels().IsLoading(); }));
    EXPECT_EQ(Game().CurrentLevel(), level) << wanted;
    EXPECT_EQ(WaterHeight(), waterHeight) << wanted;
  }
}

TEST_F(LevelsTest, ADebugJumpDuringTheWaterAnimationEndsAtItsOwnHeight) {
  Launch(TableWith({{"A", -50}, {"A", -5}}));
  ClearLevel();
  // The water is still on its way to -50 when level 3 asks for -5. The older movement must not
  // have the last word.
  Game().OnDebugNextLevel();
  RunSeconds(3);
  EXPECT_EQ(WaterHeight(), -5);
}

TEST_F(LevelsTest, ADebugJumpToAnotherCliffDuringAnAttemptStartsItAgainAtTheStand) {
  // From the moment the stone leaves the hand until just before the diver is shown. Nothing is saved, so each launch
  // begins at level 1 again.
  for (const float delay : {0.0f, 0.3f, 0.65f}) {
    SCOPED_TRACE(fmt::format("{} s after the throw", delay));
    Launch(TableWith({{"B"}}));
    ASSERT_TRUE(driver->ThrowStone({0, 0.6f}));
    RunSeconds(delay);
    SystemService::Instance->OnNextLevelButton();
    RunUntilAttempt();
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(CurrentPhase(), Phase::ReadyToThrow);
    // Being ready is not enough: the restarted attempt has to carry a throw through as well.
    ThrowStone();  // And on to the diver and the goal.
  }
}

TEST_F(LevelsTest, AStoneThrownBeforeTheNextCliffIsBuiltStartsTheAttemptAgainAtTheStand) {
  // Frames that do not wait for the background's work, and take a little time of their own as a picture does.
  host.setup.isRepeatable = false;
  Relaunch();
  // The build runs on another thread in real time, so each frame is followed by a short sleep.
  // 3000 frames give it at least three seconds before the wait gives up.
  const auto runUntil = [this](const std::function<bool()>& condition) {
    for (int frame = 0; frame < 3000 && !condition(); ++frame) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  };
  Provide(TableWith({{"B"}}));
  LaunchGame();
  // Launched by hand, so the driver for the new engine has to be made here too.
  driver.emplace(*engine);
  ASSERT_TRUE(runUntil([&] { return CurrentPhase() == Phase::ReadyToThrow && !Levels().IsLoading(); }));
  ASSERT_THAT(CliffNames(), ElementsAre("Cliff_Level_1", "Cliff_Preloaded"));

  // The next cliff is not built by the end of the clear, so the stone of its first attempt is in the hand, and may be
  // thrown, before the old cliff goes.
  const auto isBuilt = std::make_shared<std::atomic<bool>>(false);
  Assets::RegisterSlowTemplate("Test/B", [isBuilt]() -> Builder {
    while (!*isBuilt) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return [](SceneObject& cliff) { AddBlock(cliff, kStand + Vec3(0, -0.1f, -2), {4, 0.2f, 4.8f}); };
  });
  // Throws the preloaded cliff away, so that the clear has to request it again and meets the slow
  // template.
  Levels().cliffParent->Children().back()->DestroyNow();
  Game().OnLevelComplete();
  // The throw is tried only once the new attempt is ready; && skips it otherwise.
  const bool isThrown =
      runUntil([&] { return Level() == 2 && CurrentPhase() == Phase::ReadyToThrow; }) && driver->ThrowStone({0, 0.6f});
  RunSeconds(0.3f);
  // Both findings are stored and asserted only after the flag is set. An ASSERT that returned
  // earlier would leave the builder waiting forever.
  const bool wasLoading = Levels().IsLoading();
  *isBuilt = true;
  ASSERT_TRUE(isThrown && wasLoading);

  EXPECT_TRUE(runUntil([&] { return CurrentPhase() == Phase::ReadyToThrow && !Levels().IsLoading(); }));
  EXPECT_EQ(Level(), 2);
  ThrowStone();  // And on to the diver and the goal.
}

TEST_F(LevelsTest, QuickJumpsLeaveOneCliffAndSpareTheStoneInHand) {
  Launch(TableWith({{"A"}, {"B"}, {"A", -30}, {"A"}}));
  const Handle<SceneObject> stone = StoneInHand();
  Levels().JumpToLevel(3);
  // Follows in the same frame, before the cliff of level 3 can be in place. Only level 4's cliff
  // and water may remain, and the stone is not taken from the hand.
  Levels().JumpToLevel(4);
  RunSeconds(1);
  EXPECT_THAT(CliffNames(), Contains(HasSubstr("Cliff_Level")).Times(1));
  EXPECT_EQ(WaterHeight(), -30);
  EXPECT_TRUE(stone);
}

TEST_F(LevelsTest, AMissingCliffIsReportedAndTheLevelStillPlays) {
  Launch(TableWith({{"Nowhere", -30}}));
  ClearLevel();
  EXPECT_THAT(TakeErrors(), ElementsAre("❌ Level 2: 崖プレハブのロードに失敗 - Path: Test/Nowhere"));
  EXPECT_EQ(WaterHeight(), -30);
}

TEST_F(LevelsTest, AMissingLevelIsReportedAndTriedAgain) {
  Provide({});
  LaunchGame();
  // Withdrawn after the scene is built but before the first frame asks for it.
  Assets::Provide("Test/Level0.json", std::nullopt);
  RunFrames();
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, Contains("LevelTable.GetLevelData: LevelDataのロードに失敗 - パス: Test/Level0"));
  EXPECT_THAT(errors, Contains("❌ Level 1 のデータが見つかりません"));
  Assets::Provide("Test/Level0.json", "{}");
  // The failed load was not remembered, so the data is found as soon as the file is back. An empty
  // object is enough, since the fields have defaults.
  EXPECT_TRUE(Levels().CurrentLevelData());
}

TEST_F(LevelsTest, AMissingTableFallsBackAndNoTableAtAllIsNoCrash) {
  Assets::Provide("LevelTables/20.json", std::nullopt);
  LaunchGame();
  EXPECT_THAT(Warnings(), Contains("レベルテーブル20がロードできませんでした。デフォルトを使います。"));
  // Compares addresses: loading the same table again yields the same object.
  EXPECT_EQ(Game().LevelTable(), LevelTable::Load("17NS").get());

  Relaunch();
  // Now the fallback is missing too. The game must keep running without a table, and a switch
  // asked for then counts as off.
  for (const char* file : {"LevelTables/20.json", "LevelTables/17NS.json"}) Assets::Provide(file, std::nullopt);
  LaunchGame();
  RunSeconds(3);
  EXPECT_THAT(TakeErrors(), ElementsAre("❌ Level 1 のデータが見つかりません"));
  EXPECT_FALSE(TableEnables(&LevelTable::stopBgmDuringJump));
}

TEST_F(LevelsTest, ALevelWhoseWaterIsOutOfReachIsMalformed) {
  Assets::Provide("Levels/Abyss.json", R"({"waterHeight": -1e6})");
  EXPECT_FALSE(Assets::LoadData<LevelData>("Levels/Abyss"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("waterHeight")));
}

TEST_F(LevelsTest, WithoutALevelManagerTheGameManagerDisablesItself) {
  Provide({});
  LaunchGame();
  // The game manager has already found its partners at launch, so it has to be made anew to notice
  // that one is gone.
  Levels().DestroyNow();
  RecreateGameManager();
  EXPECT_FALSE(Game().IsEnabled());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LevelManager"), HasSubstr("必須コンポーネントが不足しています")));

  // A clear still runs to its end, and only the step that needs the level manager is left out.
  Game().OnLevelComplete();
  RunSeconds(5);
  EXPECT_THAT(Infos(), Contains("[korvane] [レベル進行完了] 次レベル: 1"));
  EXPECT_TRUE(Game().CanThrow());
}

TEST_F(LevelsTest, TheConfigurationCheckNamesEachFaultyEntry) {
  Provide(TableWith({{"Nowhere"}}));
  // Replaces only the table. The level files written by the line above stay, so the first entry is
  // sound and the other three fail in different ways.
  ProvideTable(R"({"levelDataPaths": ["Test/Level0", "Test/Level1", "", "Gone"]})");
  LaunchGame();
  Levels().ValidateConfiguration();
  // The empty entry is named by its index from 0, the others by level number from 1. The last
  // entry gives two errors, one from the loader and one from the check.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("❌ Level 2 のデータが無効です: Test/Level1", "❌ levelDataPaths[2] が空です",
                          HasSubstr("LevelDataのロードに失敗"), "❌ Level 4 のデータをロードできません: Gone"));
  EXPECT_THAT(Warnings(), Contains("LevelData 'Level1': 崖プレハブをロードできません - パス: Test/Nowhere"));
}

TEST_F(LevelsTest, EveryShippedLevelHasItsCliff) {
  // Needs no running game: registering the content is enough to load each table and ask each level
  // whether it is valid.
  RegisterContent();
  for (const char* name : {"20", "17NS"}) {
    const auto table = LevelTable::Load(name);
    ASSERT_TRUE(table) << name;
    ASSERT_FALSE(table->levelDataPaths.empty());
    for (int index = 0; index < std::ssize(table->levelDataPaths); ++index) {
      const auto level = table->GetLevelData(index);
      EXPECT_TRUE(level && level->IsValid()) << table->levelDataPaths[index];
    }
  }
}

}  // namespace
