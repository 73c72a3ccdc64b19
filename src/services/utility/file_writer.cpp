/*
 * Saves and loads whole files in the background through POSIX calls. The front of the queue is the
 * save in progress: SaveAsync starts writing only if its item is alone, and each completion calls
 * back, drops the front and starts the next. Loads do not pass through the queue, so they keep no
 * order with pending saves.
 */
#include "services/utility/file_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <span>

#include "engine/core/background.h"
#include "engine/core/scope_exit.h"
#include "engine/platform/device.h"

namespace Tavix {

namespace {

struct Loaded {
  FileWriter::Bytes bytes;
  std::error_code failure = std::make_error_code(std::errc::not_enough_memory);  ///< Stands if the read throws.
};

// Must directly follow the failed call, as later ones may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::span<const uint8_t> bytes) {
  // The lock comes before the truncation, so a file locked elsewhere fails at once with its
  // contents intact. Opening with O_TRUNC would already have emptied it.
  if (flock(file, LOCK_EX | LOCK_NB) != 0 || ftruncate(file, 0) != 0) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    // A write may take only part: if 60 of 100 bytes went out, the loop goes on with the last 40.
    if (written > 0) bytes = bytes.subspan(written);
  }
  return {};
}

std::error_code WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (file < 0) return LastError();
  const std::error_code failure = WriteAll(file, bytes);
  // close can be the first to report a failed write, but an earlier failure takes precedence.
  return close(file) != 0 && !failure ? LastError() : failure;
}

Loaded ReadFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {{}, LastError()};
  const ScopeExit closeFile([file] { close(file); });

  FileWriter::Bytes bytes;
  std::array<uint8_t, 1 << 14> piece;
  // One read may give less than was asked for; only an empty one is the end.
  while (const ssize_t size = read(file, piece.data(), piece.size())) {
    if (size < 0 && errno != EINTR) return {std::move(bytes), LastError()};
    if (size > 0) bytes.insert(bytes.end(), piece.begin(), piece.begin() + size);
  }
  return {std::move(bytes), {}};
}

}  // namespace

void FileWriter::SaveAsync(std::filesystem::path path, std::string_view text, OnSaved onComplete) {
  SaveAsync(std::move(path), Bytes(text.begin(), text.end()), std::move(onComplete));
}

void FileWriter::SaveAsync(std::filesystem::path path, Bytes bytes, OnSaved onComplete) {
  queue->push_back({std::move(path), std::move(bytes), std::move(onComplete)});
  // With more than one item a write is already under way, and its completion will get to this one.
  if (queue->size() == 1) WriteFirst(queue);
}

void FileWriter::WriteFirst(const std::shared_ptr<Queue>& items) {
  Item& item = items->front();
  // Only the bytes are moved out; the item stays in front to mark the queue as busy. The
  // completion's own copy of the pointer keeps the queue alive.
  Background::Run([path = item.path, bytes = std::move(item.bytes)] { return WriteFile(path, bytes); },
                  [items](std::error_code failure) {
                    const ScopeExit goOn([&items] {  // Also when the callback throws.
                      items->pop_front();
                      if (!items->empty()) WriteFirst(items);
                    });
                    // A save requested inside this callback finds the item still queued and only
                    // appends, so two writes never overlap.
                    if (items->front().onComplete) items->front().onComplete(failure);
                  });
}

void FileWriter::LoadBinaryAsync(std::filesystem::path path, OnLoaded onComplete) {
  Background::Run([path = std::move(path)] { return ReadFile(path); },
                  [onComplete = std::move(onComplete)](Loaded loaded) {
                    if (onComplete) onComplete(std::move(loaded.bytes), loaded.failure);
                  });
}

std::filesystem::path SaveDataPathUtil::GetFolderPath() { return Device::DataFolder(); }

}  // namespace Tavix
