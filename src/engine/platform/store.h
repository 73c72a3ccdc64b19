#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/subsystem.h"

class SaveFile;

/// The persistent key-value store. Integers and texts are distinct: reading one as the other gives the fallback.
/// Changes are seen at once, and reach the disk together at the next `Save`, at a pause or at a clean quit.
class Store : public Subsystem<Store> {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Throws `LaunchError` when another copy of the game has the same save open.
  explicit Store(const std::filesystem::path& file);
  ~Store();

  static bool Has(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetText(std::string_view key, std::string value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Commits all changes since the last save, or none. After a failure they wait for the next save.
  static bool Save() { return Current().Commit(); }

 private:
  void Set(std::string_view key, Value value);
  bool Commit();

  std::unique_ptr<SaveFile> saveFile;
  Values values;
  std::set<std::string> changedKeys;
  bool hasReportedFailure = false;
};
