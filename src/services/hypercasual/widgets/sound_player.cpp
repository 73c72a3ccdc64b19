/*
 * Plays a randomly chosen clip with volume, pitch and delay drawn from their ranges, either on
 * enabling or when called.
 */
#include "services/hypercasual/widgets/sound_player.h"

#include "engine/core/random.h"
#include "services/sound/sound_manager.h"

namespace Tavix::HyperCasual {

void SoundPlayer::OnEnable() {
  if (!manual) Play();
}

void SoundPlayer::Play() {
  // An empty list must stop here, since the draw below needs at least one clip to index.
  if (!SoundManager::Instance || clipNames.empty()) return;
  const std::string& name = clipNames[Random::Range(0, static_cast<int>(clipNames.size()))];
  const float volume = Random::Range(volumeMin, volumeMax);
  const float pitch = Random::Range(pitchMin, pitchMax);
  const float delay = Random::Range(delayMin, delayMax);
  SoundManager::Instance->PlaySe(name, volume, /*loop=*/false, /*stopSame=*/true, pitch, delay);
}

}  // namespace Tavix::HyperCasual
