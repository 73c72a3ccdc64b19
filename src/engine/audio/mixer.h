#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/clip_stream.h"
#include "engine/platform/host.h"

/// An open OpenAL device with its voices and the clips that it has been given.
class Mixer {
 public:
  using Voice = unsigned;

  /// Null when there is no such device. With `inLockstep`, music is decoded by the frame it is needed however long that
  /// takes, so that runs repeat.
  static std::unique_ptr<Mixer> Open(SoundOutput output, bool inLockstep);

  Mixer(ALCdevice* openDevice, ALCcontext* currentContext, bool inLockstep)
      : device(openDevice), context(currentContext), isLockstep(inLockstep) {
    buffers.reserve(64);  // More clips than a game keeps loaded, so that no first play has to grow the list.
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  Voice AddVoice();  ///< 0 when there is none to be had; the other operations then do nothing.
  void RemoveVoice(Voice voice);
  void Tune(Voice voice, float volume, float pitch, bool loops);
  void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip, float fromSeconds, bool loops);
  void Stop(Voice voice);

  void FeedStreams();  ///< Call this each frame.
  bool IsConnected() const;
  void SetPaused(bool paused);
  void Render(std::span<float> stereo);  ///< Only for `SoundOutput::Memory`.

 private:
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    unsigned name;
  };

  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);

  ALCdevice* device;
  ALCcontext* context;
  bool isLockstep;
  std::vector<Buffer> buffers;
  std::map<Voice, ClipStream> streams;
};
