#include "diver/fall_sound.h"

#include "flow/game_sound.h"
#include "services/sound/sound_manager.h"

namespace {
constexpr float kLoudestAtSpeed = 20;  // Metres a second.
}

void FallSound::Start(float volumeDb) { channel = PlayLoopingEffect(kName, volumeDb); }

void FallSound::Follow(float verticalVelocity) const {
  if (!OwnsChannel()) return;

  const Handle<Tavix::SoundManager> sound = GameSoundManager();
  const float level = Lerp(kQuietDb, 0.0f, std::abs(verticalVelocity) / kLoudestAtSpeed);
  // The wind cancels the mixer's levels out, except when the player has switched the sound off.
  const bool isMuted = sound->MasterVolume() <= sound->SilenceThresholdDb();
  SetEffectVolume(channel, isMuted ? kQuietDb : level - (sound->MasterVolume() + sound->SeVolume()));
}

void FallSound::Stop() {
  if (OwnsChannel()) StopEffect(channel);
  Forget();
}

/// The water and any diver's strike stop the wind by name, and its channel then goes to other effects.
bool FallSound::OwnsChannel() const {
  const Handle<Tavix::SoundManager> sound = GameSoundManager();
  return sound && sound->SeName(channel) == kName;
}
