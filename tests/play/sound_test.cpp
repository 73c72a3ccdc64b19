// The shipped sounds, heard through the real mixer.

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_rect.h"
#include "flow/levels/level_table.h"
#include "interface/audio_toggle_button.h"
#include "interface/ui_manager.h"
#include "playtest/players.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::array kLoops{"BGM", "BGM_ZumoClip", "BGM_bunk", "fall", "walk", "run"};
constexpr std::array kOneShots{"jump",           "throw", "intoWater",    "humanInWater",   "rockCollision",
                               "humanCollision", "car",   "cat01",        "cat02",          "cat03",
                               "rockfall",       "shark", "complete",     "complete2",      "complete3",
                               "button",         "back",  "movie_upload", "transfer_button"};

constexpr float kAudible = 0.05f;
constexpr float kSilence = 1e-4f;  // -80 dB, the sound manager's "off".
constexpr float kFullScale = 1;

class SoundTest : public PlayTest {
 protected:
  SoundTest() {
    host.setup.soundOutput = SoundOutput::Memory;
    Relaunch();
  }

  /// Of what was mixed since the last call.
  static float Peak() {
    float peak = 0;
    for (const float sample : Audio::TakeMix()) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  static std::shared_ptr<const AudioClip> Load(const char* name) {
    const auto clip = AudioClip::Load(fmt::format("Sounds/{}", name));
    return clip ? clip : throw std::runtime_error(fmt::format("no sound {}", name));
  }

  /// The sharpest corner in the left channel between two times. A click is one far sharper than the sound's own.
  static float SharpestCorner(const std::vector<float>& mix, float from, float to) {
    const auto left = [&mix](int frame) { return mix.at(2 * frame); };
    float sharpest = 0;
    for (int frame = static_cast<int>(from * Audio::kMixRate); frame < to * Audio::kMixRate; ++frame) {
      sharpest = std::max(sharpest, std::abs(left(frame - 1) - 2 * left(frame) + left(frame + 1)));
    }
    return sharpest;
  }
};

TEST_F(SoundTest, EveryEffectIsHeardAndLeavesRoomForOthers) {
  for (const char* name : kOneShots) {
    AudioSource source;
    source.SetClip(Load(name));
    source.Play();
    RunSeconds(source.Clip()->Length() + 0.1f);
    EXPECT_THAT(Peak(), testing::AllOf(testing::Gt(kAudible), testing::Lt(0.7f * kFullScale))) << name;
  }
}

TEST_F(SoundTest, NoLoopClicksAtItsSeam) {
  constexpr float kSeam = 0.5f;  // Seconds into the recording.
  constexpr float kSlack = 0.0002f;
  constexpr float kNear = 0.01f;  // Any farther, and a drum beat would pass for the sound's own sharpness.
  for (const char* name : kLoops) {
    RunFrames(2);
    Audio::TakeMix();
    AudioSource source;
    source.SetClip(Load(name));
    source.SetLoop(true);
    source.SetPosition(source.Clip()->Length() - kSeam);
    source.Play();
    RunSeconds(2 * kSeam + 0.1f);

    const std::vector<float> mix = Audio::TakeMix();
    const float before = SharpestCorner(mix, kSeam - kNear, kSeam - kSlack);
    const float after = SharpestCorner(mix, kSeam + kSlack, kSeam + kNear);
    EXPECT_GT(SharpestCorner(mix, kSeam + kNear, 2 * kSeam), 0) << name << " did not come round";
    EXPECT_LE(SharpestCorner(mix, kSeam - kSlack, kSeam + kSlack), std::max(before, after)) << name;
  }
}

TEST_F(SoundTest, SwitchedOffItIsSilentThroughAWholeDiveAndAfterARelaunch) {
  Launch();
  EXPECT_GT(Peak(), 0.01f);
  Tap(UiRect::ScreenRectOf(UIManager::Instance->audioToggleButton->Object()).Center());
  RunSeconds(0.1f);
  Peak();

  for (int launch = 0; launch < 2; ++launch) {
    ThrowStone();
    DiveAt(Goal());
    RunUntilNextAttempt();
    EXPECT_LT(Peak(), kSilence) << "launch " << launch;
    Launch();
  }
  EXPECT_EQ(TimesPlayed("humanInWater"), 2);
}

/// A beginner, who strikes rock and misses, takes turns with a good player, who gets on.
class FullRunTest : public SoundTest, public testing::WithParamInterface<const char*> {};

TEST_P(FullRunTest, NothingIsMissingAndTheMixNeverClips) {
  LaunchWith([] { ASSERT_TRUE(UseTable(GetParam())); });
  float peak = 0;
  driver->afterFrame = [&peak] { peak = std::max(peak, Peak()); };

  const std::array players{Player::Named("sloppy", 1), Player::Named("aim", 1)};
  const int levels = static_cast<int>(ActiveLevelTable()->levelDataPaths.size());
  for (int attempt = 0; Level() <= levels; ++attempt) {
    ASSERT_LT(attempt, 10 * levels) << "stuck on level " << Level();
    ASSERT_TRUE(players[attempt % 2]->Play(*driver)) << "level " << Level();
  }

  EXPECT_LT(peak, kFullScale);
  EXPECT_THAT(SoundsPlayed(), Contains("humanCollision"));
  // Two warnings belong to ordinary play: a watch that begins after its ragdoll is gone, and a stone that is found
  // anew.
  EXPECT_THAT(Warnings(),
              testing::Each(testing::AnyOf(HasSubstr("監視開始キャンセル"), HasSubstr("currentBallを修正"))));
}

INSTANTIATE_TEST_SUITE_P(ShippedTables, FullRunTest, testing::Values("20", "17NS"),
                         [](const auto& table) { return std::string(table.param); });

}  // namespace
