/*
 * Finds assets by path and keeps one shared copy of each. File reads look first at provided
 * contents, then in the asset folder. Whatever is built through `Shared` goes by Lookup, then its
 * maker, then Keep, and the maker runs without the mutex. That mutex is not recursive, so code
 * that holds it must not call a method that locks it.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/background.h"
#include "engine/core/log.h"

namespace {

/// Paths also come from data files; none may lead out of the asset folder.
bool StaysInside(const std::filesystem::path& file) {
  // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused although it would
  // end up inside.
  return file.is_relative() && std::ranges::find(file, "..") == file.end();
}

}  // namespace

bool Assets::Exists(std::string_view file) {
  Assets& assets = Current();
  {
    const std::scoped_lock lock(assets.mutex);
    const auto provided = assets.providedFiles.find(file);
    // A provided entry decides alone, even without contents, so it can hide a file on disk.
    if (provided != assets.providedFiles.end()) return provided->second.has_value();
  }
  std::error_code ignored;
  return StaysInside(file) && std::filesystem::is_regular_file(assets.folder / file, ignored);
}

std::optional<std::string> Assets::ReadFile(std::string_view file) {
  if (!Exists(file)) {
    Log::Error("Asset \"{}\" is missing", file);
    return std::nullopt;
  }
  Assets& assets = Current();
  {
    const std::scoped_lock lock(assets.mutex);
    const auto provided = assets.providedFiles.find(file);
    if (provided != assets.providedFiles.end()) return provided->second;
  }
  const std::ifstream stream(assets.folder / file, std::ios::binary);
  if (!stream) {
    Log::Error("Asset \"{}\" cannot be read", file);
    return std::nullopt;
  }
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

void Assets::Provide(std::string file, std::optional<std::string> contents) {
  const std::scoped_lock lock(Current().mutex);
  Current().providedFiles.insert_or_assign(std::move(file), std::move(contents));
}

// Without a slash, `rfind` gives npos and adding 1 wraps to 0, so the whole path is the name.
std::string Assets::NameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

bool Assets::ReadJson(std::string_view path, const std::function<void(const JsonReader&)>& read) {
  const std::string file = fmt::format("{}.json", path);
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return false;
  try {
    // Parsing and the callback can both throw. The callback may then have filled only part of its
    // record, which `LoadData` drops on false.
    read(JsonReader::Parse(*text));
    return true;
  } catch (const JsonError& error) {
    Log::Error("Asset \"{}\" is malformed: {}", file, error.what());
    return false;
  }
}

void Assets::RegisterTemplate(std::string path, Builder build) {
  RegisterSlowTemplate(std::move(path), [build = std::move(build)] { return build; });
}

void Assets::RegisterSlowTemplate(std::string path, TemplateLoader load) {
  const std::scoped_lock lock(Current().mutex);
  // A template built by an earlier loader would otherwise still be found. This reads `path`, so it
  // must come before the move below.
  Current().shared.erase({typeid(ObjectTemplate), path});
  Current().loaders.insert_or_assign(std::move(path), std::move(load));
}

Template Assets::LoadTemplate(std::string_view path) {
  return Shared<const ObjectTemplate>(path, [path]() -> Template {
    std::unique_lock lock(Current().mutex);
    const auto registered = Current().loaders.find(path);
    if (registered == Current().loaders.end()) return nullptr;
    // The loader is copied so that it can run without the lock: it may be slow, may load assets
    // itself, and its entry may be replaced meanwhile.
    const TemplateLoader load = registered->second;
    lock.unlock();
    return MakeTemplate(NameOf(path), load());
  });
}

Pending<Template> Assets::LoadTemplateAsync(std::string path) {
  return Background::Run([path = std::move(path)] { return LoadTemplate(path); });
}

void Assets::UnloadTemplate(const Template& source) {
  const std::scoped_lock lock(Current().mutex);
  // Matches by address, not by path. Those who still hold the template keep it.
  std::erase_if(Current().shared, [&source](const auto& entry) { return entry.second == source; });
}

Pending<int> Assets::UnloadUnused() {
  Assets& assets = Current();
  const std::scoped_lock lock(assets.mutex);
  // A use count of 1 is the map's own reference. A mesh held by one template stands at 2 until
  // that template goes, so a later pass may have to take it.
  const size_t before = assets.shared.size();
  // A template that goes may have been the last to hold a mesh.
  while (std::erase_if(assets.shared, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
  const Pending<int> unloaded;
  unloaded.Finish(static_cast<int>(before - assets.shared.size()));
  return unloaded;
}

std::shared_ptr<const void> Assets::Lookup(std::type_index type, std::string_view key) {
  const std::scoped_lock lock(mutex);
  const auto found = shared.find({type, std::string(key)});
  return found != shared.end() ? found->second : nullptr;
}

/// When two threads made the same asset, both get the one that arrived first.
std::shared_ptr<const void> Assets::Keep(std::type_index type, std::string_view key,
                                         std::shared_ptr<const void> asset) {
  // Since null is not stored, a later request tries again.
  if (!asset) return nullptr;
  const std::scoped_lock lock(mutex);
  return shared.try_emplace({type, std::string(key)}, std::move(asset)).first->second;
}
