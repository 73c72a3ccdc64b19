#pragma once

#include <optional>
#include <string>

#include "engine/render/environment.h"
#include "presentation/happenings/base_happening_controller.h"

class Light;

/// Fog, gloom and silence, from the level load until the next one.
class FogHappeningController : public BaseHappeningController {
 public:
  Color fogColor{0.7f, 0.7f, 0.7f, 1};
  FogMode fogMode = FogMode::Exponential;
  float fogDensity = 0.05f;
  float fogStartDistance = 0;  ///< This and the next in the linear mode.
  float fogEndDistance = 100;
  std::string directionalLightTag = "MainLight";
  float fogLightIntensity = 0;
  bool stopBGMDuringFog = true;
  std::string bgmKey = "BGM";
  float bgmFadeDuration = 0.3f;  ///< Seconds.

  void StartIdling() override;
  void ExecuteAction() override;
  void Cleanup() override;

 private:
  struct Weather {
    Fog fog;
    float lightIntensity = 0;
  };

  void ResetState() override;
  void Show(const Weather& weather);

  Handle<Light> _directionalLight;
  std::optional<Weather> _original;
};
