#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

namespace Tavix {

/// Writes whole files beside the frame loop, one at a time in the order asked. It is used from the main thread, and
/// calls back there with the failure, which is empty on success. Queued writes outlast the writer.
class FileWriter {
 public:
  using Bytes = std::vector<uint8_t>;
  using OnSaved = std::function<void(std::error_code failure)>;
  using OnLoaded = std::function<void(Bytes bytes, std::error_code failure)>;

  struct Item {
    std::filesystem::path path;
    Bytes bytes;
    OnSaved onComplete;
  };

  void SaveAsync(std::filesystem::path path, std::string_view text, OnSaved onComplete);
  void SaveAsync(std::filesystem::path path, Bytes bytes, OnSaved onComplete);
  static void LoadBinaryAsync(std::filesystem::path path, OnLoaded onComplete);

 private:
  using Queue = std::deque<Item>;

  static void WriteFirst(const std::shared_ptr<Queue>& items);

  std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

/// Places files beside the save.
class SaveDataPathUtil {
 public:
  static std::filesystem::path GetFolderPath();
  static std::filesystem::path MakeFullPath(const std::filesystem::path& relativePath) {
    return GetFolderPath() / relativePath;
  }
};

}  // namespace Tavix
