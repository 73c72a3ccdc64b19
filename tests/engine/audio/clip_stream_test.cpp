#include "engine/audio/clip_stream.h"

#include <AL/al.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;

bool IsPlaying(Mixer::Voice voice) {
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

/// The engine, for its assets, with its own sound silent beside a mixer of the test's.
class ClipStreamTest : public EngineTest {};

// Decoded beside the frames, as on a real device, rather than in step with them.
TEST_F(ClipStreamTest, DecodedBesideTheFramesMusicLoopsWithoutAGapAndStopsMidPiece) {
  AudioClip encoded{"BGM"};
  encoded.encoded = Assets::ReadFile("Sounds/BGM.ogg").value();
  VorbisReader reader(encoded.encoded);
  ASSERT_EQ(reader.Channels(), 2);
  encoded.channels = 2;
  encoded.sampleRate = reader.SampleRate();
  encoded.frameCount = reader.FrameCount();
  const auto music = std::make_shared<const AudioClip>(std::move(encoded));
  std::vector<int16_t> whole(2 * music->frameCount);
  ASSERT_EQ(reader.Read(whole), whole.size());

  const auto mixer = Mixer::Open(SoundOutput::Memory, false);
  ASSERT_TRUE(mixer);
  const Mixer::Voice voice = mixer->AddVoice();
  const float fromSeconds = music->Length() - 1;
  mixer->Play(voice, music, fromSeconds, true);
  for (int tries = 0; tries < 1000 && !IsPlaying(voice); ++tries) {
    std::this_thread::sleep_for(1ms);
    mixer->FeedStreams();
  }

  constexpr size_t kFrame = 2 * Audio::kMixRate / 60;
  std::vector<float> mix(2 * kFrame * 60 * 2);  // Two seconds, across the seam.
  for (size_t done = 0; done < mix.size(); done += kFrame) {
    std::this_thread::sleep_for(3ms);
    mixer->FeedStreams();
    mixer->Render(std::span(mix).subspan(done, kFrame));
  }
  const size_t from = 2 * static_cast<size_t>(std::llround(static_cast<double>(fromSeconds) * music->sampleRate));
  float worstError = 0;
  for (size_t i = Audio::kMixRate / 10; i < mix.size(); ++i) {  // After the mixer's own fade-in.
    worstError = std::max(worstError, std::abs(mix[i] - static_cast<float>(whole[(from + i) % whole.size()]) / 32768));
  }
  EXPECT_LT(worstError, 0.01f);

  // Each stream goes while its first pieces are still being decoded.
  for (int restart = 0; restart < 50; ++restart) {
    mixer->Play(voice, music, static_cast<float>(restart) / 10, true);
    mixer->FeedStreams();
  }
  mixer->Stop(voice);
  mixer->Render(mix);
  EXPECT_LT(std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); }), 1e-4f);
  mixer->RemoveVoice(voice);
}

}  // namespace
