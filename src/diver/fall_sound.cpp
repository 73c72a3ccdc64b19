#include "diver/fall_sound.h"

#include "flow/game_sound.h"
#include "services/sound/sound_manager.h"

namespace {
constexpr float kLoudestAtSpeed = 20;  // m/s
}

void FallSound::Start(float volumeDb) { channel = PlayLoopingEffect(kName, volumeDb); }

void FallSound::Follow(float verticalVelocity) const {
  const Handle<Tavix::SoundManager> sound = GameSoundManager();
  if (channel < 0 || !sound) return;

  const float level = Lerp(kQuietDb, 0.0f, std::abs(verticalVelocity) / kLoudestAtSpeed);
  // The wind cancels the mixer's levels out, except when the player has switched the sound off.
  const bool isMuted = sound->MasterVolume() <= sound->SilenceThresholdDb();
  SetEffectVolume(channel, isMuted ? kQuietDb : level - (sound->MasterVolume() + sound->SeVolume()));
}

void FallSound::Stop() {
  // By name, since the channel may have gone to another sound after someone else stopped this one.
  if (channel >= 0) StopEffect(kName);
  Forget();
}
