/*
 * Plays silent clips of known length through the sound manager in a launched engine, and checks
 * which channel each one gets, how loud it is and when it ends. Clips are registered under a name,
 * preloaded over two frames and then played by that name. The fixture launches before each test,
 * and a test that needs other settings calls `Launch` again, which replaces both the engine and
 * the manager. Time passes by running frames, so fades can be compared with exact levels at chosen
 * moments.
 */
#include "services/sound/sound_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "services/service_test.h"
#include "services/sound/channel.h"
#include "support/allocations.h"

namespace {

class SoundManagerTest : public ServiceTest {
 protected:
  SoundManagerTest() { Launch(); }

  // Can be called again within a test: the engine is replaced, so `sound` has to be fetched anew.
  // The cache size is set between `Build` and `Start`, so that it is in place when the manager
  // starts.
  void Launch(int cacheSize = 32) {
    Relaunch();
    Build();
    sound = service->SoundManager();
    sound->clipCacheSize = cacheSize;
    Start();
  }

  /// Stands in a silent clip of an exact length.
  static void Provide(const std::string& name, float seconds) {
    // At 1000 samples a second one frame is a millisecond, so 0.002 s becomes 2 frames. Rounding
    // keeps a float that falls just short of a whole number from losing a frame.
    const AudioClip clip{.name = name, .sampleRate = 1000, .frameCount = std::lround(seconds * 1000)};
    Assets::Shared<const AudioClip>("Sounds/" + name, [&] { return std::make_shared<AudioClip>(clip); });
  }

  void Preload(const std::map<std::string, float>& lengths) {
    // A map iterates by name, not in the order written, so "a" is loaded before "b". The cache
    // test relies on this for which clip is older.
    for (const auto& [name, seconds] : lengths) {
      Provide(name, seconds);
      sound->Preload(name);
    }
    // Loading ends some frames after the request. Without these two, a test would play clips that
    // are still loading.
    RunFrames(2);
  }

  // The name must belong to an existing child of the manager, such as "SeChannel0", because the
  // lookup is dereferenced directly.
  SoundManager::Channel& Channel(std::string_view name) {
    return *sound->Object().FindChild(name)->Get<SoundManager::Channel>();
  }

  Handle<SoundManager> sound;
};

TEST_F(SoundManagerTest, AnEffectTakesItsOwnChannelThenAnIdleOneThenTheFirstToEnd) {
  Preload({{"a", 5}, {"b", 4}, {"c", 1}, {"d", 3}, {"e", 9}});
  EXPECT_EQ(sound->PlaySe("a"), 0);
  EXPECT_EQ(sound->PlaySe("b"), 1);
  EXPECT_EQ(sound->PlaySe("c", 0, /*loop=*/true), 2);
  EXPECT_EQ(sound->PlaySe("d"), 3);
  // All four channels are taken. "c" would end first with its 1 s, but it loops, so "d" with 3 s
  // gives way and "e" gets channel 3.
  EXPECT_EQ(sound->PlaySe("e"), 3);

  sound->StopSe("a");
  RunFrames();
  // "b" still plays on channel 1 and restarts there, although channel 0 is idle. With `stopSame`
  // off, the next copy takes the idle channel instead.
  EXPECT_EQ(sound->PlaySe("b"), 1);
  EXPECT_EQ(sound->PlaySe("b", 0, false, /*stopSame=*/false), 0);
}

TEST_F(SoundManagerTest, LoopsAreNeverStolen) {
  Preload({{"a", 1}, {"b", 1}});
  for (int i = 0; i < 4; ++i) sound->PlaySe("a", 0, /*loop=*/true, /*stopSame=*/false);
  const int channel = sound->PlaySe("b");
  // Four loops leave nothing to take over. The returned number must be harmless when passed back,
  // as must 4, the first index past the last channel.
  EXPECT_EQ(channel, -2147483647);
  sound->SetSeVolume(channel, -3);
  sound->StopSe(channel);
  sound->StopSe(4);

  sound->StopAllLoopSe();
  EXPECT_EQ(sound->PlaySe("b"), 0);
}

TEST_F(SoundManagerTest, AChannelIsFreedHoweverItsSoundEnds) {
  Preload({{"tick", 0.002f}, {"long", 60}});
  // Registered but not preloaded, so its stop arrives before the clip has been loaded by the two
  // frames of a preload.
  Provide("late", 60);
  const std::function<void()> endings[] = {
      [&] { sound->PlaySe("tick"); },
      [&] { sound->StopSe(sound->PlaySe("long"), 0); },
      [&] { sound->StopSe(sound->PlaySe("long", -80, true), 0); },
      [&] { sound->StopSe(sound->PlaySe("long", -90, true), 0.5f); },
      [&] { sound->StopSe(sound->PlaySe("late"), 0); },
  };
  for (const auto& playAndEnd : endings) {
    playAndEnd();
    EXPECT_TRUE(Channel("SeChannel0").Busy());
    // An update of zero length, right after a stop with zero duration, is where a fade could
    // divide zero by zero. The check for NaN below would catch that.
    sound->ManualUpdate(0);
    RunFrames(2);
    EXPECT_FALSE(Channel("SeChannel0").Busy());
    EXPECT_FALSE(std::isnan(Channel("SeChannel0").Volume()));
  }
}

TEST_F(SoundManagerTest, LevelsAddUpAndAreReadWhenTheSoundStarts) {
  Preload({{"a", 9}});
  float linear = 0;
  // Takes the place of the fixture's observer, so `SoundsPlayed` does not grow in this test.
  Audio::SetPlayObserver([&](const AudioSource& source) { linear = source.Volume(); });
  sound->SetMasterVolume(-80);
  sound->PlaySe("a", +5, false, true, 1, /*delay=*/0.5f);
  sound->SetMasterVolume(-14);
  sound->SetSeVolume(-6);
  RunSeconds(0.45f);
  EXPECT_EQ(linear, 0);
  RunSeconds(0.1f);
  // The levels are -14 for the master and -6 for effects, and the sound's own +5 adds nothing: -20
  // dB is 10^(-20/20) = 0.1. The master level of -80 at the time of the call has no effect, since
  // the sound starts only after its delay.
  EXPECT_NEAR(linear, 0.1f, 1e-6);

  sound->FadeMasterVolume(-54, 1);
  RunSeconds(0.5f);
  // Halfway from -14 to -54 the master is at -34, and the effects' -6 makes -40. Setting the
  // master afterwards must also end the fade, or it would go on towards -54.
  EXPECT_NEAR(Channel("SeChannel0").Volume(), -40, 0.01);
  sound->SetMasterVolume(0);
  RunSeconds(1);
  EXPECT_EQ(Channel("SeChannel0").Volume(), -6);
}

TEST_F(SoundManagerTest, MusicFadesOutBeforeTheNextTrackStarts) {
  Preload({{"one", 30}, {"two", 30}});
  // Stops game time, so the fades below pass only if they run on real time.
  Time::SetScale(0);
  sound->PlayBgm("one");
  sound->PlayBgm("one");
  sound->PlayBgm("two");
  RunSeconds(0.25f);
  // Half of the 0.5 s fade from 0 to -80 has passed. The repeated request for "one" did not start
  // it again, and "two" waits until the fade is over.
  EXPECT_NEAR(Channel("BgmChannel0").Volume(), -40, 0.01);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("one"));
  RunSeconds(0.3f);
  EXPECT_FALSE(Channel("BgmChannel0").Busy());
  EXPECT_TRUE(sound->BgmLooping());

  sound->StopBgm();
  sound->StopBgm();
  RunSeconds(0.1f);
  sound->PlayBgm("two", -10, true, 0.5f, /*fadeInDuration=*/2);
  // No frame has run since the call: a track that is already fading out does not delay the next
  // one, even when it is the same clip.
  EXPECT_THAT(SoundsPlayed(), ElementsAre("one", "two", "two"));
  RunSeconds(1);
  // Halfway through the 2 s fade from -80 to -10.
  EXPECT_NEAR(Channel("BgmChannel1").Volume(), -45, 0.01);
  RunSeconds(2);
  EXPECT_EQ(Channel("BgmChannel1").Volume(), -10);

  sound->StopAll(/*immediately=*/true);
  RunFrames();
  EXPECT_FALSE(sound->BgmPlaying());
}

TEST_F(SoundManagerTest, AReservedTrackWaitsForTheEndOfTheCurrentOne) {
  Preload({{"intro", 1}, {"theme", 30}});
  sound->PlayBgm("intro", 0, /*loop=*/false);
  sound->ReserveBgm("theme");
  RunSeconds(0.9f);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("intro"));
  RunSeconds(0.2f);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("intro", "theme"));
}

TEST_F(SoundManagerTest, AfterAnAudioResetLoopsResumeAndOtherSoundsEnd) {
  Preload({{"wind", 9}, {"bang", 9}});
  sound->PlaySe("wind", 0, /*loop=*/true);
  sound->PlaySe("bang");
  RunSeconds(2);
  sound->ResetAudioDevice();
  RunFrames(2);
  // The loop goes on from its place at 2 s rather than from the beginning, while the effect that
  // does not loop gives up its channel.
  EXPECT_NEAR(Channel("SeChannel0").Time(), 2, 0.1);
  EXPECT_FALSE(Channel("SeChannel1").Busy());
}

TEST_F(SoundManagerTest, AGatedEffectReplacesOnlyItsQuietestCopy) {
  Preload({{"hit", 9}, {"other", 9}});
  // Fills channels 0 to 3 with copies of one clip, the quietest on channel 1.
  for (const float volume : {-10, -30, -20, -5}) sound->PlaySeIfLouder("hit", volume);
  // "other" has no copy of its own to replace, so it is refused however loud it is. A "hit" must
  // be strictly louder than the quietest copy: -30 is refused, and -29 takes channel 1.
  EXPECT_EQ(sound->PlaySeIfLouder("other"), SoundManager::kNoChannel);
  EXPECT_EQ(sound->PlaySeIfLouder("hit", -30), SoundManager::kNoChannel);
  EXPECT_EQ(sound->PlaySeIfLouder("hit", -29), 1);
}

TEST_F(SoundManagerTest, TheCacheEvictsTheLeastRecentClipThatIsNotPlaying) {
  Launch(/*cacheSize=*/3);
  Preload({{"playing", 60}});
  sound->PlaySe("playing");
  Preload({{"a", 1}, {"b", 1}});
  // Asking again makes "a" more recent than "b". When "c" then needs room among three places,
  // "playing" is the oldest but in use, so "b" goes.
  sound->Preload("a");
  Preload({{"c", 1}});

  const auto needsLoading = [this](std::string_view name) {
    sound->Preload(name);
    return sound->IsClipLoading(name);
  };
  // These must be asked before "b", because `needsLoading` itself starts a load, which could push
  // one of them out.
  for (const char* kept : {"playing", "a", "c"}) EXPECT_FALSE(needsLoading(kept)) << kept;
  EXPECT_TRUE(needsLoading("b"));
  sound->UnloadUnused();
  EXPECT_FALSE(needsLoading("playing"));
  EXPECT_TRUE(needsLoading("a"));
}

TEST_F(SoundManagerTest, AMissingClipIsReportedOnceAndTakesNoChannel) {
  sound->PlaySe("nothing");
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), Contains("can't load asset name=nothing"));
  sound->PlaySe("nothing");
  EXPECT_FALSE(Channel("SeChannel0").Busy());
  // A second report would be logged during these frames and fail the test when the fixture is
  // destroyed.
  RunFrames(2);
}

TEST_F(SoundManagerTest, ACachedEffectIsHeardWithoutAllocating) {
  host.setup.soundOutput = SoundOutput::Memory;
  Launch();
  // The fixture's observer stores each name in a vector, which would allocate within the measured
  // section.
  Audio::SetPlayObserver(nullptr);
  sound->Preload("humanCollision");
  RunFrames(2);
  // Drops what has been mixed so far, so that the samples taken at the end come from the effects
  // played below.
  Audio::TakeMix();

  EXPECT_EQ(AllocationsDuring([this] {
              for (int i = 0; i < 10; ++i) sound->PlaySe("humanCollision", 0, false, /*stopSame=*/i % 3 == 0);
              sound->ManualUpdate(0.01f);
            }),
            0);
  RunSeconds(0.2f);
  EXPECT_THAT(Audio::TakeMix(), Contains(Gt(0.05f)));
}

}  // namespace
