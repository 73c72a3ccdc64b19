#pragma once

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/capped_file.h"

/// Writes the log stream to a file, one entry a line. Only errors and exceptions also reach the terminal.
class LogFile {
 public:
  LogFile(const std::filesystem::path& path, bool useTerminal);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

 private:
  void Write(const LogEntry& entry);

  CappedFile file;
  bool usesTerminal;
  std::string line;
  Subscription subscription;
};
