#pragma once

// Lets fmt print the engine's value types. A number format applies to each component; the default is two decimals.

#include <fmt/format.h>

#include <initializer_list>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// Prints "(a, b, c)".
struct TupleFormatter : fmt::formatter<float> {
  constexpr auto parse(fmt::format_parse_context& context) {
    hasFormat = context.begin() != context.end() && *context.begin() != '}';
    return fmt::formatter<float>::parse(context);
  }
  fmt::format_context::iterator Write(std::initializer_list<float> values, fmt::format_context& context) const;

  bool hasFormat = false;
};

template <>
struct fmt::formatter<Vec2> : TupleFormatter {
  auto format(Vec2 v, format_context& context) const { return Write({v.x, v.y}, context); }
};

template <>
struct fmt::formatter<Vec3> : TupleFormatter {
  auto format(Vec3 v, format_context& context) const { return Write({v.x, v.y, v.z}, context); }
};

template <>
struct fmt::formatter<Quat> : TupleFormatter {
  auto format(Quat q, format_context& context) const { return Write({q.x, q.y, q.z, q.w}, context); }
};

template <>
struct fmt::formatter<Color> : TupleFormatter {
  auto format(Color c, format_context& context) const { return Write({c.r, c.g, c.b, c.a}, context); }
};
