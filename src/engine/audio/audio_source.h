#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

class Audio;

/// Plays one clip at a time, in real time and without a place in the world. Playing allocates nothing.
class AudioSource {
 public:
  AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
  void SetClip(std::shared_ptr<const AudioClip> newClip);  ///< Stops what is playing.
  bool Loops() const { return loops; }
  void SetLoop(bool loop);
  void SetPitch(float newPitch);
  float Volume() const { return volume; }
  void SetVolume(float linear);  ///< 0..1.

  /// Starts at the position set while stopped, else at the beginning.
  void Play();
  void Stop();  ///< Also rewinds.
  bool IsPlaying() const { return isPlaying; }
  float Position() const { return static_cast<float>(position); }  ///< Seconds into the clip; 0 after its end.
  void SetPosition(float seconds);

 private:
  friend class Audio;

  void Advance(float seconds);
  void StartVoice();
  void TuneVoice();

  Audio& audio;
  std::shared_ptr<const AudioClip> clip;
  double position = 0;
  float pitch = 1;
  float volume = 1;
  bool loops = false;
  bool isPlaying = false;
  unsigned voice = 0;  ///< The mixer's name for this source; 0 without a mixer.
};
