#pragma once

#include <array>

#include "content/world/sea.h"

/// The colours of one place.
struct Palette {
  std::array<Color, 4> strata;  ///< The layers of the rock.
  Color ledge;                  ///< Bare rock that faces the sky.
  Color turf;                   ///< What covers the tops, be it grass, sand or snow.
  Color paleTurf;
  Color stain;  ///< The wet band at the foot.
  Color shade;  ///< Multiplies the deepest crevices.
  SeaColors sea;
  float overgrowth = 0.5f;  ///< The share of the ledges that turf covers.
  bool hasMeadows = true;   ///< Tufts and flowers near the stand, rather than pebbles.
};
