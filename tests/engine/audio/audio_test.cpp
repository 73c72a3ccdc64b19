/*
 * Plays clips through the real mixer into memory and measures what comes out. The fixture restarts
 * the engine with that output, Tone makes a clip with known loudness and pitch, and Listen lets
 * frames pass and measures the left channel. TakeMix hands over what was mixed since it was last
 * called, so stale sound must be taken away before a measurement.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/audio/vorbis_reader.h"
#include "support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    host.setup.soundOutput = SoundOutput::Memory;
    // The base class has already launched the engine, so the new output needs another launch.
    Relaunch();
  }

  /// Half a second of 441 Hz on the left, and silence on the right.
  static std::shared_ptr<const AudioClip> Tone() {
    AudioClip clip{"tone", 2, Audio::kMixRate, Audio::kMixRate / 2};
    for (int frame = 0; frame < clip.frameCount; ++frame) {
      // One wave takes 100 frames, and 16384 of 32768 gives a peak of 0.5.
      clip.samples.push_back(static_cast<int16_t>(16384 * std::sin(kTau * static_cast<float>(frame) / 100)));
      clip.samples.push_back(0);
    }
    return std::make_shared<const AudioClip>(std::move(clip));
  }

  struct Heard {
    float peak = 0;
    float hertz = 0;
  };

  Heard Listen(float seconds) {
    RunFrames(2);  // The mixer glides to a new volume.
    Audio::TakeMix();
    RunSeconds(seconds);
    const std::vector<float> mix = Audio::TakeMix();
    Heard heard;
    // Samples alternate left and right, so steps of two stay on the left. Each rise through zero
    // is one wave, and dividing by the seconds gives hertz.
    for (size_t left = 2; left < mix.size(); left += 2) {
      heard.peak = std::max(heard.peak, std::abs(mix[left]));
      if (mix[left - 2] < 0 && mix[left] >= 0) heard.hertz += 1 / seconds;
    }
    return heard;
  }
};

TEST_F(AudioTest, TheMixFollowsVolumeAndPitch) {
  AudioSource source;
  source.SetClip(Tone());
  source.SetLoop(true);
  source.Play();
  Heard heard = Listen(1);
  EXPECT_NEAR(heard.peak, 0.5f, 0.01f);
  EXPECT_NEAR(heard.hertz, 441, 2);

  source.SetVolume(0.1f);
  source.SetPitch(2);
  heard = Listen(1);
  EXPECT_NEAR(heard.peak, 0.05f, 0.002f);
  EXPECT_NEAR(heard.hertz, 882, 2);
}

TEST_F(AudioTest, ASourceStartsWhereItWasSetAndEndsWithItsClip) {
  AudioSource source;
  source.SetClip(Tone());
  source.SetPosition(0.3f);
  source.Play();
  EXPECT_GT(Listen(0.1f).peak, 0.4f);
  // The start at 0.3 s, Listen's two extra frames and its 0.1 s make about 0.43 s. Another 0.1 s
  // passes the clip's end at 0.5 s.
  EXPECT_NEAR(source.Position(), 0.43f, 0.01f);
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Listen(0.1f).peak, 1e-4f);
}

TEST_F(AudioTest, MusicIsDecodedAsItPlaysAndLoopsWithoutAGap) {
  const auto music = AudioClip::Load("Sounds/BGM");
  // Only the encoded bytes are kept, so the test decodes the whole piece itself for comparison.
  EXPECT_TRUE(music->samples.empty());
  VorbisReader reader(music->encoded);
  std::vector<int16_t> whole(2 * music->frameCount);
  ASSERT_EQ(reader.Read(whole), whole.size());

  constexpr size_t kStartSecond = 30;
  AudioSource source;
  source.SetClip(music);
  source.SetLoop(true);
  source.SetPosition(kStartSecond);
  Audio::TakeMix();
  source.Play();
  // Runs 2 s past the end, so the loop's seam lies within the recording.
  RunSeconds(music->Length() - kStartSecond + 2);

  const std::vector<float> mix = Audio::TakeMix();
  float worstError = 0;
  for (size_t i = Audio::kMixRate / 10; i < mix.size(); ++i) {  // After the mixer's own fade-in.
    // Two samples per frame put second 30 at index 2 * 30 * kMixRate, and the remainder wraps the
    // index to the beginning as the loop does.
    const float expected = static_cast<float>(whole[(2 * kStartSecond * Audio::kMixRate + i) % whole.size()]) / 32768;
    worstError = std::max(worstError, std::abs(mix[i] - expected));
  }
  EXPECT_LT(worstError, 0.01f);

  source.Stop();
  EXPECT_LT(Listen(0.1f).peak, 1e-4f);
}

TEST_F(AudioTest, AResetStopsEverythingAndTheSameSourcePlaysAgain) {
  AudioSource source;
  source.SetClip(Tone());
  source.Play();
  Audio::Reset();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Listen(0.1f).peak, 1e-4f);
  source.Play();
  EXPECT_GT(Listen(0.1f).peak, 0.4f);
}

TEST_F(AudioTest, ADamagedClipLoadsAsNothingWithAnErrorThatNamesIt) {
  Assets::Provide("noise.ogg", "OggS but no more");
  const auto pending = AudioClip::LoadAsync("noise");
  RunFrames();
  EXPECT_TRUE(pending.IsDone() && !pending.Result());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("noise.ogg")));
}

}  // namespace
