#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "services/sound/sound_manager.h"

namespace Tavix {

/// A sound in the cache: loading, loaded or failed.
class SoundManager::Clip {
 public:
  Clip(std::string_view clipName, std::string assetPath, bool nativeAudio);

  const std::string& Name() const { return name; }
  const std::shared_ptr<const ::AudioClip>& AudioClip() const { return audioClip; }  ///< Null until it is loaded.
  const std::optional<std::runtime_error>& Exception() const { return exception; }   ///< Why it could not be loaded.
  bool Loading() const { return !audioClip && !exception; }
  float Length() const { return audioClip ? audioClip->Length() : 0; }
  bool UseNativeAudio() const { return useNativeAudio; }

  bool Referenced() const { return referenceCount > 0; }
  void Refer() { ++referenceCount; }
  void Release() { --referenceCount; }

  void CheckLoad();

 private:
  std::string DescribeFailure() const;

  std::string name;
  std::string path;
  bool useNativeAudio;
  Pending<std::shared_ptr<const ::AudioClip>> load;
  std::shared_ptr<const ::AudioClip> audioClip;
  std::optional<std::runtime_error> exception;
  int referenceCount = 0;  ///< The channels that hold it.
};

/// Loads clips by name, and keeps the most recently requested ones.
class SoundManager::ClipManager {
 public:
  ClipManager(std::string_view assetRootPath, int clipCacheSize);

  /// A name whose load failed stays failed until it is evicted.
  const std::shared_ptr<Clip>& Load(std::string_view name, bool useNativeAudio);
  void ManualUpdate();

  void UnloadUnused();
  /// Takes one reference off the clip, and unloads it if that leaves it unused.
  void TryUnload(std::string_view name);

  bool IsLoading(std::string_view name) const;
  float GetClipLength(std::string_view name) const;
  int Count() const { return static_cast<int>(clips.size()); }

 private:
  using RankedClips = std::list<std::shared_ptr<Clip>>;
  using ListNode = RankedClips::iterator;

  static bool IsUnused(const Clip& clip) { return !clip.Referenced() && !clip.Loading(); }
  ListNode Unload(ListNode node);  ///< The result is the node that followed.

  std::string rootPath;
  int cacheSize;
  RankedClips rankedClips;  ///< The most recently requested first.
  std::map<std::string, ListNode, std::less<>> clips;
};

}  // namespace Tavix
