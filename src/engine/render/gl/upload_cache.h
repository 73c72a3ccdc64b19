#pragma once

#include <memory>
#include <unordered_map>

/// The graphics card's copies of shared assets, each kept for as long as its asset lives. This is what leaves the
/// assets themselves plain data that any thread may destroy.
template <class Asset, class Copy>
class UploadCache {
 public:
  Copy& Get(const std::shared_ptr<const Asset>& asset) {
    return entries.try_emplace(asset.get(), asset).first->second.copy;
  }

  /// Call this before each picture: a new asset may have the address of one that is gone.
  void ReleaseUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
  }

 private:
  struct Entry {
    explicit Entry(const std::shared_ptr<const Asset>& source) : asset(source), copy(*source) {}

    std::weak_ptr<const Asset> asset;
    Copy copy;
  };

  std::unordered_map<const Asset*, Entry> entries;
};
