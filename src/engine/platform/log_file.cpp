/*
 * Turns each log entry into one marked line for the capped file, and copies the serious ones to
 * stderr.
 */
#include "engine/platform/log_file.h"

#include <array>
#include <cstdio>

namespace {

constexpr size_t kMaxBytes = 1 << 20;
constexpr std::array kMarks{"[info] ", "[warning] ", "[error] ", "[exception] "};

void AppendOnOneLine(std::string& line, std::string_view text) {
  for (const char c : text) line += (c == '\n' || c == '\r') ? ' ' : c;
}

}  // namespace

// The subscription is the last member, so it starts after the file is ready and ends before the
// file goes.
LogFile::LogFile(const std::filesystem::path& path, bool useTerminal)
    : file(path, kMaxBytes),
      usesTerminal(useTerminal),
      subscription(Log::Listen([this](const LogEntry& entry) { Write(entry); })) {}

// Runs while the members still exist, so queued entries reach the file.
LogFile::~LogFile() { Log::DeliverQueued(); }

void LogFile::Write(const LogEntry& entry) {
  line = kMarks[static_cast<size_t>(entry.kind)];
  AppendOnOneLine(line, entry.text);
  if (!entry.trace.empty()) {
    line += " | in ";
    AppendOnOneLine(line, entry.trace);
  }
  file.AppendLine(line);
  if (usesTerminal && entry.kind >= LogKind::Error) std::fprintf(stderr, "%s\n", line.c_str());
}
