/*
 * Runs the sound output once per frame. Advance first reopens or recovers the mixer, then feeds
 * streams and mixes, and moves the sources on last. Sources hold their own positions, so the mixer
 * can be replaced while they play: OpenMixer starts new voices where the playing sources stand.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace {

constexpr float kDeviceCheckInterval = 2;  // Seconds.

}  // namespace

Audio::Audio(SoundOutput wanted, bool inLockstep) : output(wanted), isLockstep(inLockstep) {
  if (output == SoundOutput::Silent) return;
  OpenMixer();
  if (mixer) return;
  Log::Error("No sound device was found; the game runs silently.");
  output = SoundOutput::Silent;
}

Audio::~Audio() { CloseMixer(); }

void Audio::Reset() {
  Audio& audio = Current();
  for (AudioSource* source : audio.sources) source->Stop();
  // The end of an ad asks for it twice in one frame, and opening the output takes milliseconds.
  if (!IsSilent()) audio.isReopenDue = true;
}

void Audio::SetPlayObserver(std::function<void(const AudioSource&)> observer) {
  Current().playObserver = std::move(observer);
}

void Audio::Advance(float realSeconds) {
  if (std::exchange(isReopenDue, false)) {
    CloseMixer();
    OpenMixer();
  }
  if (output == SoundOutput::Speakers) RecoverLostDevice(realSeconds);
  if (mixer) mixer->FeedStreams();
  if (output == SoundOutput::Memory && mixer) MixToMemory(realSeconds);
  for (AudioSource* source : sources) source->Advance(realSeconds);
}

void Audio::SetPaused(bool paused) {
  if (output == SoundOutput::Speakers && mixer) mixer->SetPaused(paused);
}

void Audio::OpenMixer() {
  mixer = Mixer::Open(output, isLockstep);
  for (AudioSource* source : sources) {
    if (source->isPlaying) source->StartVoice();
  }
}

void Audio::CloseMixer() {
  for (AudioSource* source : sources) {
    // A voice number belongs to this mixer, and zero makes StartVoice ask the next one for its
    // own. A source has a voice only while there is a mixer, hence no null check.
    if (source->voice) mixer->RemoveVoice(std::exchange(source->voice, 0));
  }
  mixer.reset();
}

void Audio::RecoverLostDevice(float realSeconds) {
  secondsUntilCheck -= realSeconds;
  if (secondsUntilCheck > 0) return;
  secondsUntilCheck = kDeviceCheckInterval;
  // A null mixer means that an earlier attempt found nothing, so the search goes on every 2
  // seconds without repeating the warning.
  if (mixer && mixer->IsConnected()) return;

  Log::WarningIf(mixer != nullptr, "The sound device was lost; looking for another.");
  CloseMixer();
  OpenMixer();
}

void Audio::MixToMemory(float realSeconds) {
  unmixedFrames += static_cast<double>(realSeconds) * kMixRate;
  // The fraction is carried over: 1/64 second is 689.0625 frames, so 689 are mixed, and every
  // sixteenth call of that length mixes 690.
  const auto frames = static_cast<size_t>(unmixedFrames);
  unmixedFrames -= static_cast<double>(frames);
  mix.resize(mix.size() + 2 * frames);
  mixer->Render(std::span(mix).last(2 * frames));
}
