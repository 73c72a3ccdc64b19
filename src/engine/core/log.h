#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/subscription.h"

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
  LogKind kind = LogKind::Info;
  std::string_view text;
  std::string_view trace;  ///< For an exception, where it was caught: one place a line, innermost first.
};

/// The log stream. Any thread may write to it; listeners always hear the lines on the main thread.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> text, Args&&... args) {
    Format(LogKind::Info, text, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Format(LogKind::Warning, text, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> text, Args&&... args) {
    Format(LogKind::Error, text, fmt::make_format_args(args...));
  }

  /// The same behind a switch; nothing is formatted while it is off.
  template <class... Args>
  static void InfoIf(bool enabled, fmt::format_string<Args...> text, Args&&... args) {
    if (enabled) Format(LogKind::Info, text, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void WarningIf(bool enabled, fmt::format_string<Args...> text, Args&&... args) {
    if (enabled) Format(LogKind::Warning, text, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void ErrorIf(bool enabled, fmt::format_string<Args...> text, Args&&... args) {
    if (enabled) Format(LogKind::Error, text, fmt::make_format_args(args...));
  }

  static void Exception(const std::exception& error, std::string_view trace = {});
  static void Write(const LogEntry& entry);

  /// `listener` hears every line for as long as the result is kept.
  [[nodiscard]] static Subscription Listen(std::function<void(const LogEntry&)> listener);

  /// Hands the lines that other threads wrote to the listeners. The frame loop calls this.
  static void DeliverQueued();

 private:
  static void Format(LogKind kind, fmt::string_view text, fmt::format_args args);
};
