/*
 * Builds an fmt replacement field from the given number format and applies it to a whole vector or
 * quaternion.
 */
#include "flow/utility/vector_text_format.h"

#include "engine/core/format.h"

namespace {

template <class Value>
std::string Format(const Value& value, std::string_view format) {
  const bool isLetterFirst = format.size() > 1 && std::string_view("FfEeGg").find(format[0]) != std::string_view::npos;
  // "F1" becomes "{:.1F}" and ".1f" becomes "{:.1f}". A lone letter has no precision to move, so
  // it passes through as fmt's own.
  const std::string field =
      isLetterFirst ? fmt::format("{{:.{}{}}}", format.substr(1), format[0]) : fmt::format("{{:{}}}", format);
  return fmt::format(fmt::runtime(field), value);
}

}  // namespace

std::string VectorTextFormat::ToString(Vec2 v, std::string_view format) { return Format(v, format); }

std::string VectorTextFormat::ToString(Vec3 v, std::string_view format) { return Format(v, format); }

std::string VectorTextFormat::ToString(Quat q, std::string_view format) { return Format(q, format); }
