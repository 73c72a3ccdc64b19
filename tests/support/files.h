/*
 * Reads and writes whole files for the tests, and can make writing fail as if the disk were full.
 */
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A file that cannot be opened gives an empty string, just like an empty file.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

inline void WriteWholeFile(const std::filesystem::path& path, std::string_view contents) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends.
  std::ofstream(path, std::ios::binary) << contents;
}

/// While this lives, no file can be written beyond `fileSize` bytes: by default, not at all.
class FullDisk {
 public:
  explicit FullDisk(rlim_t fileSize = 0) {
    // Going over the limit raises this signal, which by default ends the process. Once ignored,
    // the write fails with an error instead. It stays ignored after the destructor.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit. A process without privileges could not raise the hard one again,
    // and the destructor could not restore it. The limit applies to the whole process.
    const rlimit limit{fileSize, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};
