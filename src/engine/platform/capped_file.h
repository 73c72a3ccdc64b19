#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string_view>

/// A file of lines that cannot grow without end: when it is full it becomes "<name>.1" and a new one begins.
class CappedFile {
 public:
  CappedFile(std::filesystem::path file, size_t maxBytes);

  /// Writes the line through to the system. False when it could not be written.
  bool AppendLine(std::string_view line);

 private:
  void Open();

  std::filesystem::path path;
  size_t capacity;
  size_t size = 0;
  std::ofstream stream;
};
