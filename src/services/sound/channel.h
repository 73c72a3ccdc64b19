#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "services/sound/sound_manager.h"

namespace Tavix {

/// One voice: it waits for its delay and its clip, plays, fades, and notices the end. Levels are in decibels, and the
/// `modifier` is what the manager's levels add to the channel's own.
class SoundManager::Channel : public Component {
 public:
  struct Request {
    float volume = 0;  ///< Capped at 0.
    bool loop = false;
    float pitch = 1;
    float delay = 0;
    float fadeInDuration = 0;
    bool paused = false;  ///< Holds it back until `EndPause`.
  };

  /// Ignored for a clip that failed to load.
  void RequestPlay(std::shared_ptr<SoundManager::Clip> newClip, const Request& request, float modifier, float silence);
  void ManualUpdate(float deltaTime, float modifier, float silence);
  /// Fades out; without a duration, stops at the next step. A channel that is still waiting does so once it starts.
  void Stop(float fadeDuration, float silence);
  void StopImmediately();

  void SetPitch(float pitch) { source.SetPitch(pitch); }
  void SetVolume(float level) { fadedVolume = level; }
  void EndPause() { paused = false; }

  bool Busy() const { return playRequested || playing; }
  bool Playing() const { return playing; }
  bool Looping() const { return source.Loops(); }
  std::string_view ClipName() const;  ///< Empty without a clip.
  float Time() const { return source.Position(); }
  float BaseVolume() const { return baseVolume; }  ///< The level that was requested.
  float Volume() const { return volume; }          ///< The level that the source has, with the modifier.
  Device::TimePoint EstimatedEndTime() const { return estimatedEndTime; }

 protected:
  void OnDestroy() override { StopImmediately(); }

 private:
  void StartWhenDue(float deltaTime, float modifier);
  void Fade(float deltaTime, float silence);
  void FollowSource(float modifier);
  void ApplyVolume(float level);

  AudioSource source;
  std::shared_ptr<SoundManager::Clip> clip;
  Device::TimePoint estimatedEndTime;
  float baseVolume = 0;
  float fadedVolume = 0;  ///< The channel's own level.
  float volume = 0;
  float fadeSpeed = 0;  ///< Per second; negative fades out.
  float delay = 0;
  float lastTime = 0;  ///< Where a loop resumes when the output cuts it off.
  bool playRequested = false;
  bool playing = false;
  bool paused = false;
  bool stopsAtNextStep = false;
};

}  // namespace Tavix
