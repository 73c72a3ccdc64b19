#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

// The source keeps its own play position and the voice follows it, so the game behaves alike with and without a device.

AudioSource::AudioSource() : audio(Audio::Current()) { audio.sources.push_back(this); }

AudioSource::~AudioSource() {
  if (voice) audio.mixer->RemoveVoice(voice);
  std::erase(audio.sources, this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
  Stop();
  clip = std::move(newClip);
}

void AudioSource::SetLoop(bool loop) {
  loops = loop;
  TuneVoice();
}

void AudioSource::SetPitch(float newPitch) {
  pitch = std::max(0.0f, newPitch);
  TuneVoice();
}

void AudioSource::SetVolume(float linear) {
  const float limited = std::min(1.0f, std::max(0.0f, linear));
  if (std::exchange(volume, limited) != limited) TuneVoice();
}

void AudioSource::Play() {
  if (!clip) return;
  if (isPlaying) position = 0;
  isPlaying = true;
  StartVoice();
  if (const auto& observer = audio.playObserver) observer(*this);
}

void AudioSource::Stop() {
  isPlaying = false;
  position = 0;
  if (voice) audio.mixer->Stop(voice);
}

void AudioSource::SetPosition(float seconds) {
  position = clip ? std::min(clip->Length(), std::max(0.0f, seconds)) : 0;
  if (isPlaying) StartVoice();
}

void AudioSource::Advance(float seconds) {
  if (!isPlaying) return;
  position += seconds * pitch;
  if (position < clip->Length()) return;
  // The voice runs a little behind, and is left to finish by itself.
  isPlaying = loops;
  position = loops ? std::fmod(position, clip->Length()) : 0;
}

void AudioSource::StartVoice() {
  Mixer* mixer = audio.mixer.get();
  if (!mixer) return;
  if (!voice) voice = mixer->AddVoice();
  TuneVoice();
  mixer->Play(voice, clip, Position(), loops);
}

void AudioSource::TuneVoice() {
  if (voice) audio.mixer->Tune(voice, volume, pitch, loops);
}
