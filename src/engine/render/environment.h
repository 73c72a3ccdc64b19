#pragma once

#include "engine/core/color.h"
#include "engine/core/per_launch.h"

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct Fog {
  bool isEnabled = false;
  Color color{0.5f, 0.5f, 0.5f};
  FogMode mode = FogMode::ExponentialSquared;
  float density = 0.01f;  ///< Per metre, in the exponential modes.
  float startDistance = 0;
  float endDistance = 300;  ///< These two in the linear mode.

  friend bool operator==(const Fog&, const Fog&) = default;
};

/// The air and the light that surround everything in the scene.
struct Environment {
  Fog fog;
  Color skyLight{0.55f, 0.55f, 0.55f};     ///< Ambient light on what faces up.
  Color groundLight{0.35f, 0.35f, 0.35f};  ///< Ambient light on what faces down.
  Color background = kBlack;               ///< Where nothing is drawn.

  static Environment& Current() {
    static PerLaunch<Environment> current;
    return *current;
  }
};
