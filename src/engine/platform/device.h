#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// What the game may know about, and ask of, the machine that it runs on.
class Device {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

  struct Locale {
    std::string language = "en";  ///< ISO 639-1, lower case.
    std::string region = "US";    ///< ISO 3166-1, upper case; may be empty.
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
  };

  static TimePoint UtcNow();
  /// What the local time zone adds to UTC at that moment.
  static std::chrono::seconds UtcOffset(TimePoint at);
  static const Locale& CurrentLocale();

  static bool IsInternetReachable();
  static bool HasVibrator();
  static void Vibrate(std::chrono::milliseconds duration, float strength);  ///< `strength` is 0..1.

  static std::string NewGuid();  ///< 36 characters, lower case, with hyphens.
  static std::string ProductName();
  static std::string Version();

  /// Where the save and the log live. The game's own files are in `Assets::Folder`.
  static std::filesystem::path DataFolder();
  static std::optional<TimePoint> CreationTime(const std::filesystem::path& folder);

  static int64_t MemoryInUse();  ///< Bytes of the heap.
};
