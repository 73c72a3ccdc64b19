/*
 * Checks what survives in the service's stored record: across relaunches, after damage, after a
 * reset, on a full disk and beside a second service. The tests write raw text into the store or
 * let the service save, launch again, and compare both the JSON in the store and what the service
 * reports. The game's own data travels inside that record as a string of JSON, so it can be
 * unreadable while the rest is fine.
 */
#include "services/service_test.h"
#include "support/files.h"

namespace {

// Read and ToJson are what the service's load and save use. The default of 0 is what a load
// returns when the stored text cannot be read.
struct GameRecord {
  int levelIndex = 0;

  void Read(const JsonReader& json) { json.Read("levelIndex", levelIndex); }
  std::string ToJson() const { return fmt::format(R"({{"levelIndex":{}}})", levelIndex); }
};

using SaveRecordTest = ServiceTest;

TEST_F(SaveRecordTest, ARelaunchKeepsPlayTimeGroupsSwitchesAndTheGamesRecord) {
  Start();
  EXPECT_FALSE(service->HasUserData());
  RunSeconds(2);
  service->SetEnableVibration(false);
  ASSERT_TRUE(service->SaveUserData(GameRecord{3}));
  const nlohmann::json groups = StoredRecord()["testGroupValues"];
  EXPECT_EQ(StoredRecord()["userData"], R"({"levelIndex":3})");

  // Five launches with other seeds, any of which could draw different groups. The callback given
  // to ManualStart fails the test if a draw takes place.
  for (host.setup.seed = 2; host.setup.seed < 7; ++host.setup.seed) {
    Relaunch();
    const ScriptedAnalytics& analytics = ScriptAnalytics();
    Build();
    service->ManualStart(AbTests().CreateEntries(), [] { ADD_FAILURE() << "the groups were drawn again"; });
    RunSeconds(1);
    service->OnLevelStart({}, true, true, true);
    EXPECT_THAT(analytics.EventNames(), Not(Contains("qv_first_open")));
  }
  EXPECT_EQ(StoredRecord()["testGroupValues"], groups);
  // Two seconds in the first launch and one in each of the five others.
  EXPECT_NEAR(StoredRecord()["totalPlayTime"], 7, 0.01);
  EXPECT_EQ(service->LoadUserData<GameRecord>().levelIndex, 3);
  EXPECT_FALSE(service->VibrationEnabled());
}

TEST_F(SaveRecordTest, AnUnreadableRecordCountsAsAFirstLaunch) {
  // Cut off, a wrong type for a number, numbers where text belongs, a number too large for a
  // double, an array instead of an object, and bytes that are not text. One bad field discards the
  // whole record: the play time of 99 beside the bad msaa is not kept.
  for (const char* text : {R"({"totalPlayTime":12,"userDa)", R"({"totalPlayTime":99,"msaa":"four"})",
                           R"({"testGroupValues":[1,2]})", R"({"urpDpi":1e999})", "[]", "\xff\xfe not JSON"}) {
    SCOPED_TRACE(text);
    Relaunch();
    StoreRecord(text);
    const ScriptedAnalytics& analytics = ScriptAnalytics();
    Start();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(analytics.EventNames(), ElementsAre("qv_first_open"));
    EXPECT_EQ(StoredRecord()["totalPlayTime"], 0);
    EXPECT_THAT(StoredRecord()["testGroupValues"], SizeIs(2));
  }
}

TEST_F(SaveRecordTest, GapsAreRepairedAndAnUnreadableGameRecordReadsAsNew) {
  // This record is readable, so just the bad values are replaced: 0 samples become 1, a density of
  // 0 becomes the default 250, and the absent vibration switch counts as on. The game's data
  // inside it is cut off and reads as a new GameRecord.
  StoreRecord(R"({"msaa":0,"urpDpi":0,"userData":"{\"levelIndex\":"})");
  Start();
  EXPECT_EQ(service->MsaaSamples(), 1);
  EXPECT_EQ(service->ScreenDpi(), 250);
  EXPECT_TRUE(service->VibrationEnabled());
  EXPECT_EQ(service->LoadUserData<GameRecord>().levelIndex, 0);
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
}

TEST_F(SaveRecordTest, AResetFreezesTheStoredRecordAndShowsThroughTheGroupList) {
  StoreRecord(R"({"testGroupAssigned":true,"testGroupValues":["LevelTable_old"],"userData":"{}"})");
  Start();
  // Taken before the reset and read after it. The list looks into the service's current record
  // instead of holding a copy, so it shows the new group.
  const AbTestValueList groups = service->GetAbTestValueList();
  service->ResetSaveData();
  EXPECT_EQ(groups.GetTestGroupRawValue(0), "LevelTable_20");

  // From here on nothing may be written until the next launch. The two attempts below leave the
  // store unchanged and log one error each.
  const nlohmann::json afterReset = StoredRecord();
  EXPECT_EQ(afterReset["userData"], "");
  EXPECT_FALSE(service->SaveUserData(GameRecord{9}));
  service->SetEnableVibration(false);
  EXPECT_EQ(StoredRecord(), afterReset);
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("Save() is ignored"))));
}

TEST_F(SaveRecordTest, AFullDiskIsReportedToTheCaller) {
  Start();
  {
    // Writes fail until the end of this block. The same save then succeeds, so a failure does not
    // block later ones.
    const FullDisk fullDisk;
    EXPECT_FALSE(service->SaveUserData(GameRecord{2}));
  }
  TakeErrors();
  EXPECT_TRUE(service->SaveUserData(GameRecord{2}));
}

TEST_F(SaveRecordTest, ASecondServiceRemovesItselfAndCannotOverwriteTheRecord) {
  Start();
  service->SaveUserData(GameRecord{5});
  const Handle<SystemService> second = Scene::Create("Second").Add<SystemService>();
  second->ManualStart(AbTestEntries());
  // The second service still exists at this point and refuses the save; it is gone after the next
  // frame.
  EXPECT_FALSE(second->SaveUserData(GameRecord{1}));
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_THAT(Warnings(), SizeIs(1));

  // The first service outlives the scene and is still the Instance, with its own data.
  Scene::Load([] {});
  EXPECT_EQ(SystemService::Instance->LoadUserData<GameRecord>().levelIndex, 5);
}

}  // namespace
