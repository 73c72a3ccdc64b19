/*
 * Loads Ogg Vorbis files as clips that are shared by path. Decode takes the format and length from
 * the reader, then keeps samples, the encoded file or neither, depending on the clip's length and
 * the output.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/core/background.h"
#include "engine/core/log.h"

namespace {

constexpr int64_t kMaxFrames = 10 * 60 * 48000;  // A damaged file can claim any length.
constexpr float kLongestDecodedWhole = 15;       // Seconds.

bool Decode(const std::string& contents, AudioClip& clip) {
  VorbisReader reader(contents);
  if (!reader.IsOpen()) return false;
  clip.channels = reader.Channels();
  clip.sampleRate = reader.SampleRate();
  clip.frameCount = reader.FrameCount();
  // Checked before the samples are allocated, and before Length divides by the sample rate.
  if (clip.channels > 2 || clip.sampleRate <= 0 || clip.frameCount <= 0 || clip.frameCount > kMaxFrames) return false;
  // Sources keep time by Length alone, so a silent game needs no samples.
  if (Audio::IsSilent()) return true;

  // At the limit, stereo at 44100 Hz comes to 1,323,000 samples, about 2.6 MB.
  if (clip.Length() > kLongestDecodedWhole) {
    clip.encoded = contents;
    return true;
  }
  clip.samples.resize(clip.frameCount * clip.channels);
  // A file that yields fewer samples than its stated length is refused.
  return reader.Read(clip.samples) == clip.samples.size();
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
  return Assets::Shared<const AudioClip>(path, [&path]() -> std::shared_ptr<const AudioClip> {
    const std::string file = path + ".ogg";
    std::optional<std::string> contents = Assets::ReadFile(file);
    if (!contents) return nullptr;

    auto clip = std::make_shared<AudioClip>();
    clip->name = std::filesystem::path(path).filename();
    if (Decode(*contents, *clip)) return clip;
    Log::Error("Asset \"{}\" is not a mono or stereo Ogg Vorbis sound", file);
    return nullptr;
  });
}

Pending<std::shared_ptr<const AudioClip>> AudioClip::LoadAsync(std::string path) {
  return Background::Run([path = std::move(path)] { return Load(path); });
}
