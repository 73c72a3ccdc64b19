#pragma once

#include <string_view>

#include "engine/core/color.h"

/// What tells one person from another.
struct Look {
  enum class Hair { Tousled, Ponytail, Curls, Bun, SwimCap };
  enum class Swimwear { Shorts, Suit };

  std::string_view name;
  Color skin;
  Hair hair = Hair::Tousled;
  Color hairColor;
  Swimwear swimwear = Swimwear::Shorts;
  Color cloth;
  Color trim = kWhite;
  bool hasGoggles = false;

  static const Look& Player();
  static const Look& Other(int number);  ///< The looks repeat, so any number will do.
};
