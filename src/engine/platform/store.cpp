/*
 * Serves reads and writes from a map in memory, loaded once, and notes which keys changed. Commit
 * passes those keys and the map to SaveFile, which writes the keys it finds there and deletes the
 * others. Each change must therefore note its key, deletions included.
 */
#include "engine/platform/store.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/save_file.h"

namespace {

template <class T>
const T* Find(const Store::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  // A value of the other type counts as missing, so GetInt on a text returns the fallback.
  return entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
}

}  // namespace

Store::Store(const std::filesystem::path& file)
    : saveFile(std::make_unique<SaveFile>(file)), values(saveFile->Load()) {}

Store::~Store() { Commit(); }

bool Store::Has(std::string_view key) { return Current().values.contains(key); }

int Store::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(Current().values, key);
  return value ? *value : fallback;
}

std::string Store::GetText(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(Current().values, key);
  return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { Current().Set(key, value); }

void Store::SetText(std::string_view key, std::string value) { Current().Set(key, std::move(value)); }

void Store::Set(std::string_view key, Value value) {
  // Setting an equal value notes nothing, so it causes no disk write.
  if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changedKeys.emplace(key);
}

void Store::Delete(std::string_view key) {
  Current().values.erase(std::string(key));
  Current().changedKeys.emplace(key);
}

void Store::DeleteAll() {
  Store& store = Current();
  // The keys must be noted before the map is cleared, or their rows would stay in the file.
  for (const auto& [key, value] : store.values) store.changedKeys.insert(key);
  store.values.clear();
}

bool Store::Commit() {
  if (changedKeys.empty()) return true;
  const std::optional<std::string> failure = saveFile->Commit(changedKeys, values);
  // After a failure the keys stay noted, so the next commit tries them again.
  if (!failure) changedKeys.clear();
  // Said once for each spell of failures. The flag is set first, because a listener of the log may itself save.
  const bool isNews = !std::exchange(hasReportedFailure, failure.has_value());
  if (failure && isNews) Log::Error("Saving failed, and the last good save is kept: {}", *failure);
  return !failure;
}
