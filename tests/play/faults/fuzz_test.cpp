// Whatever is in the save and the asset files, the game neither crashes nor hangs.

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/ui/builders.h"
#include "play/faults/faults_test.h"
#include "support/files.h"
#include "support/mutator.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Feeds altered stored values, save files, data files, pictures, sounds and texts to the game,
// then plays or draws with them. The rounds run through one loop, which gives each a mutator
// seeded with the round's number and, after it, searches the logged errors for exceptions. Tests
// of the save start from one that a real game has written, so that the changes begin from
// plausible contents. Changed files and values have to be in place before the game or the object
// that reads them is loaded.
constexpr std::string_view kStoredKeys[] = {"Tavix.HyperCasual.SystemService.SaveData",
                                            "Tavix.HyperCasual.CpiTestKit.SaveData",
                                            "IntroCameraShown",
                                            "JumpHuman_HasShownGuide",
                                            "SoundEnabled",
                                            "ZumoClipButton_HasTapped",
                                            "ZumoClip_MovieClipCoin",
                                            "ZumoClip_VideoCount",
                                            "ZumoClip_Subscribers",
                                            "ZumoClip_LastUploadTime",
                                            "ZumoClip_LastUpdateTime",
                                            "SafeBank_Coin",
                                            "SafeBank_Transfer",
                                            "SafeBank_LastDepositTime",
                                            "RealEstate_OwnedProperties"};

/// Fields that the shipped files leave at their defaults, by how the files' names begin.
const std::map<std::string, std::string> kUnstatedFields{
    {"Levels/",
     R"({"cliffPosition": [0.0, 0.0, 0.0], "cliffRotation": [0.0, 0.0, 0.0], "cliffScale": [1.0, 1.0, 1.0]})"},
    {"LevelTables/", R"({"skipThrow": false, "enableTapJump": false, "enableDragJump": false, "enableTapThrow": false,
       "enableDragThrow": false, "enableArrowJumpUI": false, "enableFisheyeLens": false, "riskyDiveBonusValue": 1,
       "enableLandingPointCamera": false, "enableLevelLoopPoint": true, "levelLoopStartPoint": 1,
       "jumpDirectionArrowMaxLevel": 10})"},
    {"Happenings/", R"({"forceSpawnHappenings": true, "exclusionGroup": "", "idleAnimationTime": 0.5,
       "actionDuration": 3.0})"},
    {"DebugSettings",
     R"({"enableBallManagerLogs": true, "enableCameraManagerLogs": true, "enablePhysicsLogs": true})"}};

/// Some of everything that the decoder draws.
const std::string kDrawing = R"svg(<svg width="128" height="128" viewBox="0 0 128 128">
  <linearGradient id="a" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="90">
    <stop offset="0" stop-color="#4FC3FF"/><stop offset="1" stop-color="#219FF2" stop-opacity="0.5"/></linearGradient>
  <radialGradient id="b" cx="0.5" cy="0.5" r="0.5"><stop offset="0.2" stop-color="#FFE45E"/>
    <stop offset="1" stop-color="#FFB020"/></radialGradient>
  <g stroke="#14305C" stroke-width="6" stroke-linejoin="round" transform="rotate(10 64 64) scale(0.9)">
    <circle cx="64" cy="64" r="56" fill="url(#a)"/><rect x="8" y="8" width="40" height="30" rx="6" fill="url(#b)"/>
    <path d="M17 94Q29 85 40 94T64 94C70 80 90 80 111 94A56 56 0 0 1 17 94Z" stroke-dasharray="8 4"/></g></svg>)svg";

// Matches paths relative to the asset folder, directories included, and an empty ending matches
// them all. The order of directory iteration is unspecified, so the names are sorted: otherwise
// the same seed could change different files on another machine.
std::vector<std::string> AssetFiles(std::string_view beginning, std::string_view ending) {
  std::vector<std::string> files;
  for (const fs::path& file : fs::recursive_directory_iterator(Assets::Folder())) {
    const std::string name = file.lexically_relative(Assets::Folder());
    if (name.starts_with(beginning) && name.ends_with(ending)) files.push_back(name);
  }
  std::ranges::sort(files);
  return files;
}

class FuzzTest : public FaultsTest {
 protected:
  FuzzTest() {
    host.windowSize = {108, 234};
    host.frameSeconds = 1.0f / 30;
  }

  /// Bad input is answered with errors. An exception, which comes with a trace, means that it got too far.
  void Repeat(int rounds, const std::function<void(Mutator&)>& playRound) {
    // Stops at the first failure, so the round named in the message is the one to repeat, and its
    // number is the seed.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
      Mutator mutator(round);
      playRound(mutator);
      EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::HasSubstr(" | in ")))) << "round " << round;
    }
  }

  /// Quits a game that has written all that it ever stores, and returns the save file.
  std::string PlayedSave() {
    LaunchWith(SaveWealthyPlayer);
    TryEverything();
    engine.reset();
    return ReadWholeFile(save);
  }

  void RelaunchOver(const std::string& saveFile) {
    engine.reset();
    // The whole folder goes, not just the save, so that nothing an earlier round left beside it
    // can affect this one. The game has to quit first, as it may still be writing there.
    fs::remove_all(host.setup.dataFolder);
    fs::create_directory(host.setup.dataFolder);
    WriteWholeFile(save, saveFile);
    // Puts the times in the save twenty minutes or more into the past, so that what depends on
    // elapsed time has something to work out.
    host.wallClock += std::chrono::minutes(20);
    Relaunch();
  }

  const fs::path save = host.setup.dataFolder / "save.db";
};

TEST_F(FuzzTest, TheGameCanBePlayedWhateverIsStored) {
  const std::string played = PlayedSave();
  Repeat(6, [&](Mutator& mutator) {
    RelaunchOver(played);
    for (const std::string_view key : kStoredKeys) {
      const std::string text = Store::GetText(key);
      // The chances build on each other. If `OneIn(8)` holds once in eight draws, a key with text
      // becomes random text in 1/8 of cases, is deleted in 7/64, becomes a number in 49/512, and
      // has its own text altered in the remaining 343/512, about two thirds. A key without text
      // has nothing to alter, so it gets a number instead.
      if (mutator.OneIn(8))
        Store::SetText(key, mutator.Text());
      else if (mutator.OneIn(8))
        Store::Delete(key);
      else if (text.empty() || mutator.OneIn(8))
        Store::SetInt(key, static_cast<int>(mutator.WholeNumber()));
      else
        Store::SetText(key, mutator.Json(text));
    }
    StartGame();
    // Only expected here, not required, so a game that never reaches an attempt fails the round
    // without throwing.
    EXPECT_TRUE(driver->AwaitAttempt());
    TryEverything();
    engine->Screenshot();
    EXPECT_TRUE(Store::Save());
  });
}

TEST_F(FuzzTest, ADamagedSaveFileNeverKeepsTheGameFromSaving) {
  const std::string played = PlayedSave();
  Repeat(60, [&](Mutator& mutator) {
    // Most of a page is empty, and what steers the reader lies at its two ends.
    constexpr size_t kPage = 4096, kEnd = 100;
    std::string file = played;
    // Picks a page, then its first or last 100 bytes. In a file of 40,960 bytes there are ten
    // pages. Page 3 starts at 12,288, and its tail at 12,288 + 3,996 = 16,284 ends exactly where
    // page 4 begins.
    const size_t at = mutator.Below(file.size() / kPage) * kPage + (mutator.OneIn(2) ? 0 : kPage - kEnd);
    // One draw in four alters the file as a whole, and the others confine the change to the chosen
    // 100 bytes.
    RelaunchOver(mutator.OneIn(4) ? mutator.Bytes(file) : file.replace(at, kEnd, mutator.Bytes(file.substr(at, kEnd))));
    // A successful save is not proof enough: the mark must also be read back by a game that starts
    // from the file.
    Store::SetInt("mark", 1);
    EXPECT_TRUE(Store::Save()) << testing::PrintToString(TakeErrors());
    Relaunch();
    EXPECT_EQ(Store::GetInt("mark"), 1);
  });
}

// The parameter is the beginning of asset paths, so each kind of data file is altered in a test of
// its own while the others stay as shipped.
class DataFuzzTest : public FuzzTest, public testing::WithParamInterface<const char*> {};

TEST_P(DataFuzzTest, TheGameRunsWhateverTheFilesSay) {
  Repeat(3, [&](Mutator& mutator) {
    Relaunch();
    for (const std::string& file : AssetFiles(GetParam(), "")) {
      // The list also holds directories, which have no contents to read.
      if (!fs::is_regular_file(Assets::Folder() / file)) continue;
      std::string contents = Assets::ReadFile(file).value();
      for (const auto& [beginning, fields] : kUnstatedFields) {
        if (!file.starts_with(beginning) || !file.ends_with(".json")) continue;
        json whole = json::parse(fields);
        // What the file states wins over the defaults, so this only adds the missing fields. A
        // table that sets "skipThrow" to true keeps it, and one that omits it gains a false that
        // the mutator can then change.
        whole.update(json::parse(contents));
        contents = whole.dump();
      }
      // About one file in twenty is given no contents at all, to cover a file that is absent as
      // well as one that is wrong.
      Assets::Provide(file, mutator.OneIn(20) ? std::nullopt : std::optional(mutator.File(file, contents)));
    }
    SaveWealthyPlayer();
    StartGame();
    driver->afterFrame = [&] {
      if (mutator.OneIn(1000)) engine->Screenshot();
    };
    TryEverything();
  });
}

// The values also serve as test names, so each must be unique and made up of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, DataFuzzTest,
                         testing::Values("LevelTables", "Levels", "Happenings", "RealEstateTables", "DebugSettings",
                                         "Tavix"),
                         [](const auto& named) { return named.param; });

TEST_F(FuzzTest, AnyPictureIsShownOrRefused) {
  const fs::path png = host.setup.dataFolder / "picture.png";
  ASSERT_TRUE(Bitmap::Load("ui/coin.svg").value().SavePng(png));
  SceneObject& canvas = Scene::Create("Canvas");
  AddCanvas(canvas);
  Image& image = AddImage(canvas, "Picture", Place::Centered({500, 500}), nullptr);

  int count = 0;
  // Each round uses a new file name, so nothing kept from an earlier picture can be shown in its
  // place.
  Repeat(150, [&](Mutator& mutator) {
    const bool isPng = mutator.OneIn(4);
    const std::string path = fmt::format("picture{}", ++count), file = path + (isPng ? ".png" : ".svg");
    Assets::Provide(file, mutator.File(file, isPng ? ReadWholeFile(png) : kDrawing));
    image.sprite = Sprite::Load(path);
    engine->Screenshot();
  });
}

TEST_F(FuzzTest, AnySoundIsPlayedOrRefused) {
  // The game has to be relaunched for the changed setup to take effect.
  host.setup.soundOutput = SoundOutput::Memory;
  Relaunch();
  std::vector<std::string> effects = AssetFiles("Sounds", ".ogg");
  std::erase_if(effects, [](const std::string& file) { return file.starts_with("Sounds/BGM"); });
  AudioSource source;

  int count = 0;
  Repeat(150, [&](Mutator& mutator) {
    const std::string path = fmt::format("sound{}", ++count), file = path + ".ogg";
    Assets::Provide(file, mutator.File(file, Assets::ReadFile(mutator.Pick(effects)).value()));
    source.SetClip(AudioClip::Load(path));
    source.Play();
    // Three frames at 30 a second are a tenth of a second, so a longer sound is still playing when
    // the next round replaces its clip.
    RunFrames(3);
  });
}

TEST_F(FuzzTest, AnyTextCanBeShownInAnyRoom) {
  SceneObject& canvas = Scene::Create("Canvas");
  AddCanvas(canvas);
  Repeat(100, [&](Mutator& mutator) {
    // A width or height of 0 leaves no room at all, which shrinking and wrapping have to survive.
    const Place place = Place::Centered({mutator.Pick(std::array{0, 30, 900}), mutator.Pick(std::array{0, 400})});
    const TextFit fit = mutator.Pick(std::array{TextFit::Overflow, TextFit::Shrink, TextFit::Wrap});
    // The characters of several bytes give the mutator sequences to cut apart, so the label may
    // also receive invalid UTF-8.
    const std::string text = mutator.Bytes(mutator.Text() + "Stone's Throw、岩🌊");
    Label& label = AddLabel(canvas, "Text", place, text, {.size = 60, .fit = fit});
    engine->Screenshot();
    label.Object().DestroyNow();
  });
}

}  // namespace
