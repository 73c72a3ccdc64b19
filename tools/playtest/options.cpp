/*
 * Reads the command line as pairs of an option and its value, and throws at the first that does
 * not fit. The default number of levels is filled in last, once it is known that neither limit was
 * given.
 */
#include "playtest/options.h"

#include <charconv>

#include "engine/core/format.h"

namespace {

constexpr int kDefaultLevels = 10;

template <class Number>
Number Parsed(std::string_view option, std::string_view text, Number least) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number, so "12x" is refused, as is "0" where the least is 1. The
  // comparison also turns away a NaN.
  if (error == std::errc() && end == text.end() && number >= least) return number;
  throw std::invalid_argument(fmt::format("{} takes a number of at least {}, not \"{}\"", option, least, text));
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view option = arguments[i];
    // Called only by a known option, so an unknown one in last place is reported as unknown, not
    // as lacking a value.
    const auto value = [&] {
      if (i + 1 == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", option));
      return arguments[i + 1];
    };

    if (option == "--table")
      options.table = value();
    else if (option == "--from")
      options.from = Parsed(option, value(), 1);
    else if (option == "--levels")
      options.levels = Parsed(option, value(), 1);
    else if (option == "--minutes")
      options.minutes = Parsed(option, value(), 0.0);
    else if (option == "--player")
      options.player = value();
    else if (option == "--seed")
      options.seed = Parsed(option, value(), uint64_t{0});
    else if (option == "--shots")
      options.shots = value();
    else
      throw std::invalid_argument(fmt::format("unknown option \"{}\"", option));
  }
  if (!options.levels && !options.minutes) options.levels = kDefaultLevels;
  return options;
}
