/*
 * Plays effects on a pool of channels and music on a pair of them, with clips from one cache.
 * ManualStart has to run first, as it creates the channels and the cache; ManualUpdate then drives
 * loading, fades and playback. An effect is reached later by the index that PlaySe returned or by
 * its name. Music requests alternate between the two channels, so one track can fade out while the
 * next comes in.
 */
#include "services/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "services/sound/channel.h"
#include "services/sound/clip_manager.h"

namespace Tavix {

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::ManualStart() {
  const auto addChannel = [this](std::string_view kind, int index) -> Channel& {
    return Object().AddChild(fmt::format("{}Channel{}", kind, index)).Add<Channel>();
  };
  bgmChannels = {addChannel("Bgm", 0), addChannel("Bgm", 1)};
  for (int i = 0; i < seChannelCount; ++i) seChannels.emplace_back(addChannel("Se", i));
  clipManager = std::make_unique<ClipManager>(assetRootPath, clipCacheSize);
  // Set last, so code that finds the instance also finds its channels and cache in place.
  Instance = this;
}

void SoundManager::ManualUpdate(float deltaTime) {
  // Clips go first, so a channel waiting for a load that has just finished can start in this same
  // update.
  clipManager->ManualUpdate();
  UpdateMasterFade(deltaTime);
  for (const auto channel : seChannels) channel->ManualUpdate(deltaTime, SeModifier(), silenceDb);
  for (const auto channel : bgmChannels) channel->ManualUpdate(deltaTime, BgmModifier(), silenceDb);

  // PlayBgm has already switched the index, so the next channel is the one with the outgoing
  // track. Once that is idle the reserved track is let go, and it starts in the following update
  // because the channels have already had their step.
  if (bgmReserved && !bgmChannels[nextBgmChannelIndex]->Busy()) {
    CurrentBgmChannel().EndPause();
    bgmReserved = false;
  }
}

void SoundManager::OnDestroy() {
  const auto destroy = [](Handle<Channel> channel) {
    if (channel) channel->Object().Destroy();
  };
  std::ranges::for_each(bgmChannels, destroy);
  std::ranges::for_each(seChannels, destroy);
}

// Effects

int SoundManager::PlaySe(std::string_view name, float volume, bool loop, bool stopSame, float pitch, float delay,
                         bool useNativeAudio) {
  const int index = TakeSeChannel(name, stopSame);
  if (const auto channel = SeChannel(index)) {
    channel->RequestPlay(clipManager->Load(name, useNativeAudio),
                         {.volume = volume, .loop = loop, .pitch = pitch, .delay = delay}, SeModifier(), silenceDb);
  }
  return index;
}

// Prefers a channel already busy with this clip if stopSame is set, then the first idle one, then
// the one due to end first. The scan goes on past an idle channel because a later one may hold the
// same clip. If the channels are a loop, one ending in 5 seconds and one ending in 3, index 2 is
// taken; if all of them loop, the result is kNoChannel.
int SoundManager::TakeSeChannel(std::string_view name, bool stopSame) {
  int firstIdle = kNoChannel;
  int firstToEnd = kNoChannel;
  auto earliestEnd = Device::TimePoint::max();
  for (int i = 0; i < std::ssize(seChannels); ++i) {
    Channel& channel = *seChannels[i];
    if (!channel.Busy()) {
      if (firstIdle == kNoChannel) firstIdle = i;
    } else if (stopSame && channel.ClipName() == name) {
      channel.StopImmediately();
      return i;
    } else if (channel.EstimatedEndTime() < earliestEnd) {
      earliestEnd = channel.EstimatedEndTime();
      firstToEnd = i;
    }
  }
  return firstIdle != kNoChannel ? firstIdle : firstToEnd;
}

int SoundManager::PlaySeIfLouder(std::string_view name, float volume, float pitch, bool useNativeAudio) {
  const auto play = [&] { return PlaySe(name, volume, /*loop=*/false, /*stopSame=*/false, pitch, 0, useNativeAudio); };

  Handle<Channel> quietest;
  for (const auto channel : seChannels) {
    if (!channel->Busy()) return play();
    if (channel->ClipName() == name && (!quietest || channel->Volume() < quietest->Volume())) quietest = channel;
  }
  // Reached only when the whole pool is busy. Both sides include the modifier: with a modifier of
  // -6, a request at -3 comes to -9, which replaces a voice at -12 but not one at -9.
  if (!quietest || SeModifier() + volume <= quietest->Volume()) return kNoChannel;
  // Leaves this as the only idle channel, so the call to PlaySe is bound to pick it.
  quietest->StopImmediately();
  return play();
}

void SoundManager::StopSe(int channelIndex, float fadeDuration) {
  if (const auto channel = SeChannel(channelIndex)) channel->Stop(fadeDuration, silenceDb);
}

void SoundManager::StopSe(std::string_view name, float fadeDuration) {
  for (const auto channel : seChannels) {
    if (channel->ClipName() == name) channel->Stop(fadeDuration, silenceDb);
  }
}

void SoundManager::StopAllSe() {
  for (const auto channel : seChannels) channel->StopImmediately();
}

void SoundManager::StopAllLoopSe() {
  for (const auto channel : seChannels) {
    if (channel->Looping()) channel->StopImmediately();
  }
}

void SoundManager::SetSeVolume(int channelIndex, float volume) {
  // Heard from the channel's next update on. A fade-out in progress continues from the new level.
  if (const auto channel = SeChannel(channelIndex)) channel->SetVolume(volume);
}

void SoundManager::SetSePitch(int channelIndex, float pitch) {
  if (const auto channel = SeChannel(channelIndex)) channel->SetPitch(pitch);
}

std::string_view SoundManager::SeName(int channelIndex) const {
  const auto channel = SeChannel(channelIndex);
  return channel ? channel->ClipName() : std::string_view();
}

// Gives null for an index outside the pool, which the callers test, so such an index has no
// effect.
Handle<SoundManager::Channel> SoundManager::SeChannel(int index) const {
  return index >= 0 && index < std::ssize(seChannels) ? seChannels[index] : nullptr;
}

// Music

void SoundManager::PlayBgm(std::string_view name, float volume, bool loop, float fadeOutDuration, float fadeInDuration,
                           float overlapDuration, bool ignoreSame) {
  // The current name may belong to a track that is reserved or still waiting, so asking for that
  // one again is ignored too.
  if (ignoreSame && name == BgmName()) return;

  bgmReserved = overlapDuration == OverlapDurationUntilEnd;
  float delay = 0;
  if (!bgmReserved) {
    const bool hasTrack = CurrentBgmChannel().Busy();
    if (hasTrack) CurrentBgmChannel().Stop(fadeOutDuration, silenceDb);
    // A fade-out of 2 seconds with an overlap of 0.5 delays the new track by 1.5 seconds. Without
    // a current track there is nothing to wait for, and a result of 0 or less starts it as soon as
    // its clip is loaded.
    delay = (hasTrack ? fadeOutDuration : 0) - overlapDuration;
  }

  if (!name.empty()) {
    const Channel::Request request{
        .volume = volume, .loop = loop, .delay = delay, .fadeInDuration = fadeInDuration, .paused = bgmReserved};
    // If this channel is still fading out an older track, RequestPlay cuts that off, so at most
    // two tracks are heard together.
    bgmChannels[nextBgmChannelIndex]->RequestPlay(clipManager->Load(name, false), request, BgmModifier(), silenceDb);
  }
  // Switches even for an empty name, so after StopBgm the fading track's channel is no longer the
  // current one.
  nextBgmChannelIndex = 1 - nextBgmChannelIndex;
}

void SoundManager::ReserveBgm(std::string_view name, float volume, bool loop, float fadeInDuration, bool ignoreSame) {
  // The zero fade-out is not used, since a reservation lets the current track play to its end. If
  // no music is playing, the next ManualUpdate releases the reserved track.
  PlayBgm(name, volume, loop, 0, fadeInDuration, OverlapDurationUntilEnd, ignoreSame);
}

void SoundManager::StopBgm(float fadeDuration) { PlayBgm({}, 0, /*loop=*/false, fadeDuration); }

// Both channels count, so this stays true while an outgoing track fades. BgmLooping and BgmName
// look at the current channel alone.
bool SoundManager::BgmPlaying() const { return bgmChannels[0]->Playing() || bgmChannels[1]->Playing(); }

bool SoundManager::BgmLooping() const { return CurrentBgmChannel().Playing() && CurrentBgmChannel().Looping(); }

std::string_view SoundManager::BgmName() const { return CurrentBgmChannel().ClipName(); }

// The channel of the latest request, heard or not: when the next index is 0, this is channel 1.
SoundManager::Channel& SoundManager::CurrentBgmChannel() const { return *bgmChannels[1 - nextBgmChannelIndex]; }

void SoundManager::StopAll(bool immediately) {
  // The flag changes only how the music ends; effects are cut at once either way. Even with a
  // duration of 0, the music stops at its channel's next update and not inside this call.
  StopBgm(immediately ? 0 : 0.5f);
  StopAllSe();
}

void SoundManager::ResetAudioDevice() { Audio::Reset(); }

// Levels

void SoundManager::SetMasterVolume(float volume) {
  masterVolume = volume;
  // Ends a running fade, which would otherwise overwrite the new volume in the next update.
  masterVolumeFadeDuration = 0;
}

void SoundManager::FadeMasterVolume(float targetVolume, float duration) {
  // Starting from the present level lets a new fade take over from an unfinished one without a
  // jump.
  masterVolumeFadeStart = masterVolume;
  masterVolumeFadeTarget = targetVolume;
  masterVolumeFadeDuration = duration;
  masterVolumeFadeTimer = 0;
}

// A duration of 0 means that no fade is running. In a fade from 1 to 0 over 2 seconds, the volume
// after half a second is 0.75.
void SoundManager::UpdateMasterFade(float deltaTime) {
  if (masterVolumeFadeDuration <= 0) return;
  masterVolumeFadeTimer += deltaTime;
  masterVolume = Lerp(masterVolumeFadeStart, masterVolumeFadeTarget, masterVolumeFadeTimer / masterVolumeFadeDuration);
}

// A value of 1 gives 0 decibels and 0.5 about -6. Zero and below have no usable logarithm, so they
// give the lowest float, which FromDecibel turns back into 0.
float SoundManager::ToDecibel(float value) {
  return value > 0 ? 20 * std::log10(value) : std::numeric_limits<float>::lowest();
}

float SoundManager::FromDecibel(float decibel) { return std::pow(10.0f, decibel / 20); }

// Clips

void SoundManager::Preload(std::string_view name, bool useNativeAudio) { clipManager->Load(name, useNativeAudio); }

void SoundManager::Preload(std::span<const std::string_view> names, bool useNativeAudio) {
  // Later names rank as more recent, so if the list is longer than the cache, the names at its
  // start are the first to be evicted.
  for (const std::string_view name : names) Preload(name, useNativeAudio);
}

// Also false for a clip that failed or was never requested, so false does not mean that it can be
// played.
bool SoundManager::IsClipLoading(std::string_view name) const { return clipManager->IsLoading(name); }

bool SoundManager::IsAnyClipLoading(std::span<const std::string_view> names) const {
  return std::ranges::any_of(names, [this](std::string_view name) { return IsClipLoading(name); });
}

// Ignores the cache size: preloaded clips that no channel holds are dropped as well, even when
// there is room for them.
void SoundManager::UnloadUnused() { clipManager->UnloadUnused(); }

}  // namespace Tavix
