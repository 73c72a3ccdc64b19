/*
 * Takes one audio source through waiting, playing, fading and stopping. RequestPlay stores the
 * request and takes a reference on the clip, ManualUpdate moves the sound on, and StopImmediately
 * gives the reference back and clears the playback flags. `fadedVolume` is the level before the
 * modifier and `volume` the one after it.
 */
#include "services/sound/channel.h"

#include "services/sound/clip_manager.h"

namespace Tavix {

void SoundManager::Channel::RequestPlay(std::shared_ptr<SoundManager::Clip> newClip, const Request& request,
                                        float modifier, float silence) {
  if (newClip->Exception()) return;
  // Returns the previous clip's reference and clears stopsAtNextStep, so an earlier Stop cannot
  // end the new sound.
  StopImmediately();

  clip = std::move(newClip);
  clip->Refer();
  source.SetLoop(request.loop);
  source.SetPitch(request.pitch);
  playRequested = true;
  delay = request.delay;
  paused = request.paused;

  const bool fadesIn = request.fadeInDuration > 0;
  volume = baseVolume = std::min(request.volume, 0.0f);
  fadedVolume = fadesIn ? silence : baseVolume;
  // From a silence of -80 to a level of 0 in 2 seconds, this is 40 decibels per second.
  fadeSpeed = fadesIn ? (baseVolume - silence) / request.fadeInDuration : 0;

  const auto length = std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(clip->Length()));
  // The latest possible time keeps loops from being chosen when SoundManager looks for a busy
  // channel to take over.
  estimatedEndTime = request.loop ? Device::TimePoint::max() : Device::UtcNow() + length;
  // A step of zero length lets a loaded clip without a delay start within this call.
  ManualUpdate(0, modifier, silence);
}

void SoundManager::Channel::ManualUpdate(float deltaTime, float modifier, float silence) {
  if (paused) return;
  if (playRequested) StartWhenDue(deltaTime, modifier);
  if (playing) Fade(deltaTime, silence);
  // Tested again because Fade may just have stopped the channel, and FollowSource would otherwise
  // try to restart a loop that has no clip.
  if (playing) FollowSource(modifier);
}

void SoundManager::Channel::Stop(float fadeDuration, float silence) {
  // A sound that was requested at silence has no distance to fade over, so it would never arrive.
  stopsAtNextStep = fadeDuration <= 0 || baseVolume <= silence;
  // With silence at -80 and a requested level of -20, 2 seconds give -30 per second. The distance
  // is taken from the requested level, so a sound still fading in gets to silence sooner.
  fadeSpeed = stopsAtNextStep ? 0 : (silence - baseVolume) / fadeDuration;
}

void SoundManager::Channel::StopImmediately() {
  source.SetClip(nullptr);
  if (clip) clip->Release();
  clip = nullptr;
  lastTime = 0;
  playRequested = playing = stopsAtNextStep = false;
}

std::string_view SoundManager::Channel::ClipName() const { return clip ? clip->Name() : std::string_view(); }

void SoundManager::Channel::StartWhenDue(float deltaTime, float modifier) {
  // Read before the subtraction, so the update that uses up the delay still waits and the sound
  // starts on the next one. A negative delay counts as none.
  const bool isDelayed = delay > 0;
  delay -= deltaTime;
  if (isDelayed || clip->Loading()) return;

  playRequested = false;
  if (!clip->AudioClip()) return;
  source.SetClip(clip->AudioClip());
  ApplyVolume(fadedVolume + modifier);
  source.Play();
  playing = true;
}

void SoundManager::Channel::Fade(float deltaTime, float silence) {
  if (fadeSpeed != 0) {
    const float ceiling = fadeSpeed > 0 ? baseVolume : 0;
    fadedVolume = std::max(silence, std::min(fadedVolume + fadeSpeed * deltaTime, ceiling));
  }
  // The sign of the speed matters: a fade-in also begins at silence and must not be stopped there.
  if (stopsAtNextStep || (fadeSpeed < 0 && fadedVolume <= silence)) StopImmediately();
}

void SoundManager::Channel::FollowSource(float modifier) {
  if (fadedVolume + modifier != volume) ApplyVolume(fadedVolume + modifier);

  if (source.IsPlaying()) {
    lastTime = source.Position();
  } else if (Looping()) {  // A loop never ends by itself, so the output was reset under it.
    source.SetPosition(lastTime);
    source.Play();
  } else {
    StopImmediately();
  }
}

void SoundManager::Channel::ApplyVolume(float level) {
  volume = level;
  source.SetVolume(FromDecibel(level));
}

}  // namespace Tavix
