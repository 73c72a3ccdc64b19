#pragma once

// The game's sounds and vibrations. Without a service layer, each of these does nothing.

#include <string_view>

#include "engine/scene/handle.h"

namespace Tavix {
class SoundManager;
}

/// The service layer's sound manager, for what the functions below do not cover. Empty without a service layer.
Handle<Tavix::SoundManager> GameSoundManager();

/// Restarts the effect if it is already playing.
void PlayEffect(std::string_view name);
/// The result names the channel. It is negative when there was none, which the functions that take it ignore.
int PlayLoopingEffect(std::string_view name, float volumeDb = 0);
void SetEffectVolume(int channel, float volumeDb);
void StopEffect(int channel, float fadeSeconds = 0);
void StopEffect(std::string_view name, float fadeSeconds = 0);

/// Fades the current track out first; does nothing when this track is the current one.
void PlayMusic(std::string_view name);
void StopMusic(float fadeSeconds = 0.5f);
bool IsMusicPlaying();

void VibrateWeak();
void VibrateStrong();
