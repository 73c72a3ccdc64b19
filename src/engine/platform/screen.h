#pragma once

#include "engine/core/math.h"
#include "engine/core/subsystem.h"

/// The phone that the game sees. Pointer positions, projections and UI layout are in its pixels, whatever the size of
/// the window.
class Screen : public Subsystem<Screen> {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 2340;

  struct RefreshRate {
    int numerator = 60;
    int denominator = 1;

    double Hertz() const { return denominator > 0 ? static_cast<double>(numerator) / denominator : 0; }
  };

  static Vec2 Size() { return {kWidth, kHeight}; }
  static float Dpi();
  static RefreshRate DisplayRefreshRate();

  static int TargetFrameRate() { return Current().targetFrameRate; }  ///< 0 or less follows the display.
  static void SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }

  /// The size asked of the 3D back buffer. The interface is always drawn at the window's own pixels.
  static glm::ivec2 Resolution() { return Current().resolution; }
  static void SetResolution(int width, int height);

 private:
  glm::ivec2 resolution{kWidth, kHeight};
  int targetFrameRate = 0;
};
