#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Light;

/// Makes the light on its object flicker like a flame.
class LightTilt : public Component {
 public:
  float Tempo = 1;  ///< Radians a second.

  bool EnableIntensity = true;
  float RandomIntensity = 0.1f;
  float Fluctuation = 0.2f;

  bool EnableMovement = false;
  float MovFluct = 0.01f;  ///< Metres, like the next two.
  float PositionRandom = 0.1f;
  float RangeFluct = 0.1f;

  bool EnableColorChange = false;
  Color TiltColor = kWhite;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Waver();

  Handle<Light> light;
  float phase = 0;
  float restIntensity = 0;
  float restRange = 0;
  Vec3 restPosition;
  Color restColor;
};
