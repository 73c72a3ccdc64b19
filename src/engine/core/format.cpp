/*
 * Writes a list of floats as a tuple, each with the parsed number format or with two decimals.
 */
#include "engine/core/format.h"

#include <utility>

fmt::format_context::iterator TupleFormatter::Write(std::initializer_list<float> values,
                                                    fmt::format_context& context) const {
  const char* separator = "(";
  for (const float value : values) {
    // The first pass writes the bracket and later ones a comma, as in "(1.00, 2.00)".
    context.advance_to(fmt::format_to(context.out(), "{}", std::exchange(separator, ", ")));
    context.advance_to(hasFormat ? fmt::formatter<float>::format(value, context)
                                 : fmt::format_to(context.out(), "{:.2f}", value));
  }
  return fmt::format_to(context.out(), ")");
}
