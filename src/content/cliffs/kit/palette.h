#pragma once

#include <array>

#include "content/world/sea.h"

/// Every place is met twice. On the return it is mirrored, in another season, and has more in the way.
enum class Visit { First, Return };

/// The colours of one place.
struct Palette {
  std::array<Color, 4> strata;     ///< The layers of the rock.
  Color ledge;                     ///< Bare rock that faces the sky.
  std::array<Color, 2> turf;       ///< What covers the tops, be it grass, sand or snow: a deep and a pale tone.
  std::array<Color, 2> laterTurf;  ///< The same on the return.
  Color stain;                     ///< The wet band at the foot.
  Color shade;                     ///< Multiplies the deepest crevices.
  SeaColors sea;
  float overgrowth = 0.5f;  ///< The share of the ledges that turf covers.
  bool hasMeadows = true;   ///< Tufts and flowers near the stand, rather than pebbles.
};
