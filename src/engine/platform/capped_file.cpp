/*
 * Appends lines to a file while counting its bytes, and moves it aside before a line would take it
 * past `capacity`.
 */
#include "engine/platform/capped_file.h"

CappedFile::CappedFile(std::filesystem::path file, size_t maxBytes) : path(std::move(file)), capacity(maxBytes) {}

bool CappedFile::AppendLine(std::string_view line) {
  // Leaves a byte for the line break: a capacity of 100 takes 99 bytes of text.
  line = line.substr(0, capacity - 1);
  if (!stream.is_open()) Open();
  if (size + line.size() + 1 > capacity) {
    stream.close();
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".1", error);
    if (error) return false;
    Open();
  }
  stream << line << '\n' << std::flush;
  size += line.size() + 1;
  if (stream.good()) return true;
  stream.close();  // The next line tries afresh: the disk may have room again.
  return false;
}

void CappedFile::Open() {
  stream.open(path, std::ios::app | std::ios::binary);
  std::error_code error;
  const uintmax_t existing = std::filesystem::file_size(path, error);
  // What an earlier run wrote counts toward the limit.
  size = error ? 0 : existing;
}
