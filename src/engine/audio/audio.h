#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/subsystem.h"
#include "engine/platform/host.h"

class Mixer;

/// The sound output. Without a sound device the game runs silently, and sources keep time all the same.
class Audio : public Subsystem<Audio> {
 public:
  static constexpr int kMixRate = 44100;

  /// With `inLockstep`, music is decoded by the frame it is needed however long that takes, so that runs repeat.
  Audio(SoundOutput wanted, bool inLockstep);
  ~Audio();

  /// Stops every source, and opens the output afresh before the next frame's sound. Clips stay loaded.
  static void Reset();
  static bool IsSilent() { return Current().output == SoundOutput::Silent; }

  /// With `SoundOutput::Memory`: the stereo samples mixed since the last call.
  static std::vector<float> TakeMix() { return std::exchange(Current().mix, {}); }
  /// Lets a test or tool hear of each clip that starts.
  static void SetPlayObserver(std::function<void(const AudioSource&)> observer);

  // For the frame loop.
  void Advance(float realSeconds);
  void SetPaused(bool paused);

 private:
  friend class AudioSource;

  void OpenMixer();
  void CloseMixer();
  void RecoverLostDevice(float realSeconds);
  void MixToMemory(float realSeconds);

  SoundOutput output;
  bool isLockstep;
  std::unique_ptr<Mixer> mixer;  ///< Null while there is nothing to play on.
  std::vector<AudioSource*> sources;
  std::function<void(const AudioSource&)> playObserver;
  std::vector<float> mix;
  double unmixedFrames = 0;
  float secondsUntilCheck = 0;
  bool isReopenDue = false;
};
