#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/store.h"

struct sqlite3;

/// The SQLite database behind the `Store`, which only one copy of the game may have open.
class SaveFile {
 public:
  /// Throws `LaunchError` when another copy has it.
  explicit SaveFile(std::filesystem::path file);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile();

  /// Opens the file and reads it. A damaged one is moved aside; one that merely cannot be read is never written over.
  Store::Values Load();

  /// Writes the given keys in one transaction, deleting those not in `values`. Returns why that failed, if it did.
  std::optional<std::string> Commit(const std::set<std::string>& keys, const Store::Values& values);

 private:
  enum class Access { Shared, Exclusive, Frozen };

  Store::Values Read(Access access);
  void Open(Access access);
  void Thaw();
  void Close();
  bool MoveAside();

  std::filesystem::path path;
  int folderLock = -1;
  sqlite3* database = nullptr;
  bool mayOpen = false;  ///< The file holds nothing unread, so a later commit may try to open it.
};
