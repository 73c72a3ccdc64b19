#pragma once

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Tavix {

/// Plays music ("BGM") and sound effects ("SE") by clip name. Every level is in decibels, and every duration in real
/// seconds. Its owner starts it and steps it.
class SoundManager : public Component {
 public:
  class Channel;
  class Clip;
  class ClipManager;

  static constexpr int kNoChannel = std::numeric_limits<int>::min() + 1;
  /// As an overlap, holds the new track back until the old one has ended.
  static constexpr float OverlapDurationUntilEnd = -std::numeric_limits<float>::infinity();

  static inline Handle<SoundManager> Instance;

  int seChannelCount = 4;
  float masterVolume = 0;
  float bgmVolume = 0;
  float seVolume = 0;
  std::string assetRootPath;  ///< The folder of the clips, within the assets.
  float silenceDb = -80;      ///< Fades end here.
  int clipCacheSize = 32;

  SoundManager();
  ~SoundManager() override;

  void ManualStart();
  void ManualUpdate(float deltaTime);

  // Effects. Whatever takes a channel index ignores one that names no channel.

  /// The channel's index, or `kNoChannel` when every channel is looping. Allocates nothing once the clip is cached.
  int PlaySe(std::string_view name, float volume = 0, bool loop = false, bool stopSame = true, float pitch = 1,
             float delay = 0, bool useNativeAudio = false);
  /// Plays only on an idle channel, or over a quieter copy of the same effect.
  int PlaySeIfLouder(std::string_view name, float volume = 0, float pitch = 1, bool useNativeAudio = false);
  void StopSe(int channelIndex, float fadeDuration = 0);
  void StopSe(std::string_view name, float fadeDuration = 0);
  void StopAllSe();
  void StopAllLoopSe();
  void SetSeVolume(int channelIndex, float volume);
  void SetSePitch(int channelIndex, float pitch);
  std::string_view SeName(int channelIndex) const;  ///< Of the effect that the channel last took; empty without one.

  // Music

  /// The old track fades out, and the new one starts `overlapDuration` before that fade ends.
  void PlayBgm(std::string_view name, float volume = 0, bool loop = true, float fadeOutDuration = 0.5f,
               float fadeInDuration = 0, float overlapDuration = 0, bool ignoreSame = true);
  /// Starts once the current track has ended or was stopped.
  void ReserveBgm(std::string_view name, float volume = 0, bool loop = true, float fadeInDuration = 0,
                  bool ignoreSame = true);
  void StopBgm(float fadeDuration = 0.5f);
  bool BgmPlaying() const;
  bool BgmLooping() const;
  std::string_view BgmName() const;  ///< Empty without a track.

  void StopAll(bool immediately = false);
  void ResetAudioDevice();

  // Levels

  float MasterVolume() const { return masterVolume; }
  void SetMasterVolume(float volume);  ///< Also ends a master fade.
  void FadeMasterVolume(float targetVolume, float duration);
  float SeVolume() const { return seVolume; }
  void SetSeVolume(float volume) { seVolume = volume; }
  float BgmVolume() const { return bgmVolume; }
  void SetBgmVolume(float volume) { bgmVolume = volume; }
  float SilenceThresholdDb() const { return silenceDb; }

  static float ToDecibel(float value);
  static float FromDecibel(float decibel);

  // Clips

  void Preload(std::string_view name, bool useNativeAudio = false);
  void Preload(std::span<const std::string_view> names, bool useNativeAudio = false);
  bool IsClipLoading(std::string_view name) const;
  bool IsAnyClipLoading(std::span<const std::string_view> names) const;
  void UnloadUnused();

 protected:
  void OnDestroy() override;

 private:
  Handle<Channel> SeChannel(int index) const;
  Channel& CurrentBgmChannel() const;
  int TakeSeChannel(std::string_view name, bool stopSame);
  void UpdateMasterFade(float deltaTime);
  float SeModifier() const { return masterVolume + seVolume; }
  float BgmModifier() const { return masterVolume + bgmVolume; }

  std::vector<Handle<Channel>> seChannels;
  std::array<Handle<Channel>, 2> bgmChannels;  ///< Used in turn, so that one can fade while the other starts.
  int nextBgmChannelIndex = 0;
  bool bgmReserved = false;
  std::unique_ptr<ClipManager> clipManager;

  float masterVolumeFadeStart = 0;
  float masterVolumeFadeTarget = 0;
  float masterVolumeFadeDuration = 0;  ///< 0 without a fade.
  float masterVolumeFadeTimer = 0;
};

}  // namespace Tavix
