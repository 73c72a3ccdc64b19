#include "presentation/happenings/fog_happening_controller.h"

#include "engine/render/light.h"
#include "flow/game_sound.h"
#include "presentation/stagecraft.h"

void FogHappeningController::StartIdling() {
  BeginIdling();
  if (!_directionalLight) _directionalLight = FindTagged<Light>(directionalLightTag);
  if (!_original) _original = Weather{Environment::Current().fog, _directionalLight ? _directionalLight->intensity : 0};

  Show({Fog{true, fogColor, fogMode, fogDensity, fogStartDistance, fogEndDistance}, fogLightIntensity});
  if (stopBGMDuringFog && IsMusicPlaying()) StopMusic(bgmFadeDuration);
}

void FogHappeningController::ExecuteAction() {
  if (BeginExecuting()) Complete();
}

void FogHappeningController::Cleanup() {
  if (_original) {
    Show(*std::exchange(_original, std::nullopt));
    if (stopBGMDuringFog && !bgmKey.empty()) PlayMusic(bgmKey);
  }
  BaseHappeningController::Cleanup();
}

void FogHappeningController::ResetState() {
  BaseHappeningController::ResetState();
  _original.reset();
}

void FogHappeningController::Show(const Weather& weather) {
  Environment::Current().fog = weather.fog;
  if (_directionalLight) _directionalLight->intensity = weather.lightIntensity;
}
