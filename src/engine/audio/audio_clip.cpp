#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace {

constexpr int64_t kMaxFrames = 10 * 60 * 48000;  // A damaged file can claim any length.

const ov_callbacks kStreamCallbacks{
    .read_func = [](void* to, size_t size, size_t count,
                    void* file) { return fread(to, size, count, static_cast<FILE*>(file)); },
    .seek_func = [](void* file, ogg_int64_t offset, int from) { return fseek(static_cast<FILE*>(file), offset, from); },
    .close_func = nullptr,
    .tell_func = [](void* file) { return ftell(static_cast<FILE*>(file)); },
};

bool ReadSamples(OggVorbis_File& vorbis, AudioClip& clip) {
  clip.samples.resize(clip.frameCount * clip.channels);
  auto* bytes = reinterpret_cast<char*>(clip.samples.data());
  for (size_t done = 0, size = clip.samples.size() * sizeof(int16_t); done < size;) {
    const long read = ov_read(&vorbis, bytes + done, static_cast<int>(size - done), 0, sizeof(int16_t), 1, nullptr);
    if (read <= 0) return false;
    done += read;
  }
  return true;
}

bool Decode(std::string& contents, AudioClip& clip) {
  const std::unique_ptr<FILE, decltype(&fclose)> stream(fmemopen(contents.data(), contents.size(), "rb"), &fclose);
  OggVorbis_File vorbis;
  if (!stream || ov_open_callbacks(stream.get(), &vorbis, nullptr, 0, kStreamCallbacks) != 0) return false;
  const ScopeExit close([&vorbis] { ov_clear(&vorbis); });

  clip.channels = ov_info(&vorbis, -1)->channels;
  clip.sampleRate = static_cast<int>(ov_info(&vorbis, -1)->rate);
  clip.frameCount = ov_pcm_total(&vorbis, -1);
  const bool isPlayable =
      clip.channels <= 2 && clip.sampleRate > 0 && clip.frameCount > 0 && clip.frameCount <= kMaxFrames;
  return isPlayable && (Audio::IsSilent() || ReadSamples(vorbis, clip));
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
