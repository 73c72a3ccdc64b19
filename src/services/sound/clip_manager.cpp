/*
 * Caches clips in a list ordered by latest request, with a map from names to list nodes. Load
 * returns a clip at once while its asset is still loading; ManualUpdate later settles finished
 * loads and trims the cache from the oldest end. Clips that are referenced or loading are kept, so
 * the cache can exceed its size for a time.
 */
#include "services/sound/clip_manager.h"

#include "engine/assets/assets.h"

namespace Tavix {

// `load` reads `path`, which works because `path` is declared, and so initialised, before it.
SoundManager::Clip::Clip(std::string_view clipName, std::string assetPath, bool nativeAudio)
    : name(clipName), path(std::move(assetPath)), useNativeAudio(nativeAudio), load(::AudioClip::LoadAsync(path)) {}

void SoundManager::Clip::CheckLoad() {
  if (!Loading() || !load.IsDone()) return;
  audioClip = load.Result();
  if (!audioClip) Log::Exception(exception.emplace(DescribeFailure()));
}

std::string SoundManager::Clip::DescribeFailure() const {
  // A file of another type at the same path shows that the name is right but the asset is of the
  // wrong kind, which makes a more useful message.
  for (const std::string_view type : {"json", "png", "svg"}) {
    if (Assets::Exists(fmt::format("{}.{}", path, type))) {
      return fmt::format("the asset is not AudioClip type={}", type);
    }
  }
  return "can't load asset name=" + name;
}

SoundManager::ClipManager::ClipManager(std::string_view assetRootPath, int clipCacheSize)
    : rootPath(assetRootPath.empty() ? "" : fmt::format("{}/", assetRootPath)), cacheSize(clipCacheSize) {}

const std::shared_ptr<SoundManager::Clip>& SoundManager::ClipManager::Load(std::string_view name, bool useNativeAudio) {
  if (const auto cached = clips.find(name); cached != clips.end()) {
    // Splicing moves the node without invalidating iterators, so the map entry stays correct.
    rankedClips.splice(rankedClips.begin(), rankedClips, cached->second);
  } else {
    rankedClips.push_front(std::make_shared<Clip>(name, rootPath + std::string(name), useNativeAudio));
    clips.emplace(name, rankedClips.begin());
  }
  // The reference points into the list and dies with the node, so whoever keeps the clip must copy
  // the pointer.
  return rankedClips.front();
}

void SoundManager::ClipManager::ManualUpdate() {
  for (const auto& clip : rankedClips) clip->CheckLoad();

  for (ListNode node = rankedClips.end(); Count() > cacheSize && node != rankedClips.begin();) {
    // Unload returns the node after the erased one, so the next decrement reaches the one before
    // it. With a size of 2 and four unused clips A, B, C, D, first D and then C go.
    if (IsUnused(**--node)) node = Unload(node);
  }
}

void SoundManager::ClipManager::UnloadUnused() {
  for (ListNode node = rankedClips.begin(); node != rankedClips.end();) {
    node = IsUnused(**node) ? Unload(node) : std::next(node);
  }
}

void SoundManager::ClipManager::TryUnload(std::string_view name) {
  const auto cached = clips.find(name);
  if (cached == clips.end()) return;
  Clip& clip = **cached->second;
  clip.Release();
  if (IsUnused(clip)) Unload(cached->second);
}

bool SoundManager::ClipManager::IsLoading(std::string_view name) const {
  const auto cached = clips.find(name);
  return cached != clips.end() && (*cached->second)->Loading();
}

float SoundManager::ClipManager::GetClipLength(std::string_view name) const {
  const auto cached = clips.find(name);
  return cached != clips.end() ? (*cached->second)->Length() : 0;
}

SoundManager::ClipManager::ListNode SoundManager::ClipManager::Unload(ListNode node) {
  // The map entry goes first, because its key is read through the node that the next line
  // destroys.
  clips.erase((*node)->Name());
  return rankedClips.erase(node);
}

}  // namespace Tavix
