/*
 * Passes sound and vibration requests on to the service layer, which is looked up anew on each
 * call, so that nothing here depends on when that layer starts.
 */
#include "flow/game_sound.h"

#include "services/hypercasual/system_service.h"
#include "services/sound/sound_manager.h"

using Tavix::SoundManager;
using Tavix::HyperCasual::SystemService;

Handle<SoundManager> GameSoundManager() {
  return SystemService::Instance ? SystemService::Instance->SoundManager() : nullptr;
}

void PlayEffect(std::string_view name) {
  if (const auto sound = GameSoundManager()) sound->PlaySe(name);
}

int PlayLoopingEffect(std::string_view name, float volumeDb) {
  const auto sound = GameSoundManager();
  // The caller can keep this result and hand it to SetEffectVolume or StopEffect without testing
  // it.
  return sound ? sound->PlaySe(name, volumeDb, /*loop=*/true) : SoundManager::kNoChannel;
}

void SetEffectVolume(int channel, float volumeDb) {
  if (const auto sound = GameSoundManager()) sound->SetSeVolume(channel, volumeDb);
}

void StopEffect(int channel, float fadeSeconds) {
  if (const auto sound = GameSoundManager()) sound->StopSe(channel, fadeSeconds);
}

// Serves effects begun with PlayEffect, which returns no channel to stop them by.
void StopEffect(std::string_view name, float fadeSeconds) {
  if (const auto sound = GameSoundManager()) sound->StopSe(name, fadeSeconds);
}

void PlayMusic(std::string_view name) {
  if (const auto sound = GameSoundManager()) sound->PlayBgm(name);
}

void StopMusic(float fadeSeconds) {
  if (const auto sound = GameSoundManager()) sound->StopBgm(fadeSeconds);
}

bool IsMusicPlaying() {
  const auto sound = GameSoundManager();
  // False can mean silence or a missing sound manager; the result does not tell them apart.
  return sound && sound->BgmPlaying();
}

void VibrateWeak() {
  if (SystemService::Instance) SystemService::Instance->VibrateWeak();
}

void VibrateStrong() {
  if (SystemService::Instance) SystemService::Instance->VibrateStrong();
}
