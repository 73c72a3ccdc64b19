#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The command line.
struct Options {
  static constexpr std::string_view kUsage =
      "usage: playtest [--table NAME] [--from LEVEL] [--levels N] [--minutes M] [--player aim|sloppy|monkey] "
      "[--seed S] [--shots DIR]";

  std::optional<std::string> table;
  int from = 1;
  std::optional<int> levels;      ///< The run ends at whichever limit comes first. Without either, it is ten levels.
  std::optional<double> minutes;  ///< Of game time.
  std::string player = "aim";
  uint64_t seed = 1;
  std::optional<std::filesystem::path> shots;

  /// Throws `std::invalid_argument`.
  static Options Parse(std::span<char* const> arguments);
};
