#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/json_reader.h"
#include "engine/core/pending.h"
#include "engine/core/subsystem.h"
#include "engine/scene/object_template.h"

/// Loads files, data assets and templates by path, and shares what is loaded. Loading is safe on any thread.
///
/// A missing or malformed file logs an error that names it and gives an empty result; ask `Exists` first where
/// absence is no fault.
class Assets : public Subsystem<Assets> {
 public:
  /// Does a template's slow work, such as generating meshes, and returns the builder that uses the results. It may run
  /// on another thread, so it must not touch the scene or `Random`.
  using TemplateLoader = std::function<Builder()>;

  explicit Assets(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {}

  // Files. Paths are relative to the asset folder and include the ending.

  static const std::filesystem::path& Folder() { return Current().folder; }
  static bool Exists(std::string_view file);
  static std::optional<std::string> ReadFile(std::string_view file);
  /// Stands `contents` in for a file during this launch; without contents the file counts as missing.
  static void Provide(std::string file, std::optional<std::string> contents);

  // Data assets: "<path>.json", read as a `JsonReader` record. A `name` member is first set to the path's last part.

  static bool HasData(std::string_view path) { return Exists(std::string(path) + ".json"); }

  template <class Record>
  static std::shared_ptr<const Record> LoadData(std::string_view path) {
    return Shared<const Record>(path, [path] {
      auto record = std::make_shared<Record>();
      if constexpr (requires { record->name = std::string(); }) record->name = NameOf(path);
      return ReadJson(path, [&record](const JsonReader& json) { json.To(*record); }) ? record : nullptr;
    });
  }

  // Templates. A template's name is the last part of its path. An unknown path gives null, and the caller reports it.

  static void RegisterTemplate(std::string path, Builder build);
  static void RegisterSlowTemplate(std::string path, TemplateLoader load);
  static Template LoadTemplate(std::string_view path);
  static Pending<Template> LoadTemplateAsync(std::string path);

  // Sharing

  /// The asset of this type known as `key`; `make` returns a `shared_ptr` to it the first time. Null is not kept.
  template <class T, class Make>
  static std::shared_ptr<T> Shared(std::string_view key, const Make& make) {
    std::shared_ptr<const void> asset = Current().Lookup(typeid(T), key);
    if (!asset) asset = Current().Keep(typeid(T), key, std::shared_ptr<T>(make()));
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(asset));
  }

  /// Forgets one template, so that what it has loaded goes with its last copy.
  static void UnloadTemplate(const Template& source);
  /// Forgets the shared assets that nothing else holds. The result is their number.
  static Pending<int> UnloadUnused();

 private:
  using Key = std::pair<std::type_index, std::string>;

  static std::string NameOf(std::string_view path);
  static bool ReadJson(std::string_view path, const std::function<void(const JsonReader&)>& read);
  std::shared_ptr<const void> Lookup(std::type_index type, std::string_view key);
  std::shared_ptr<const void> Keep(std::type_index type, std::string_view key, std::shared_ptr<const void> asset);

  std::filesystem::path folder;
  std::mutex mutex;  ///< Guards the three maps.
  std::map<std::string, std::optional<std::string>, std::less<>> providedFiles;
  std::map<std::string, TemplateLoader, std::less<>> loaders;
  std::map<Key, std::shared_ptr<const void>> shared;
};
