#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

/// Writes every component in one number format: a letter with a precision, such as "F1", or fmt's own, such as ".1f".
class VectorTextFormat {
 public:
  static std::string ToString(Vec2 v, std::string_view format);
  static std::string ToString(Vec3 v, std::string_view format);
  static std::string ToString(Quat q, std::string_view format);
};
