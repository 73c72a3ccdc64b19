#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

/// The sun, which shines along its object's forward axis and casts the shadows, or a lamp. The first live sun and the
/// four lamps nearest to the camera light the picture.
class Light : public Listed<Light> {
 public:
  enum class Kind { Sun, Point };

  Kind kind = Kind::Sun;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;  ///< Where a point light has faded to nothing.
};
