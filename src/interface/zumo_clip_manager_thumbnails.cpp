// The channel's row of newest videos.

#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "engine/ui/widgets/image.h"
#include "flow/game_sound.h"
#include "interface/elements.h"
#include "interface/zumo_clip_manager.h"

namespace {

constexpr int kShownThumbnails = 3;
constexpr size_t kRememberedPictures = 4;

void SetScale(Handle<Image> slot, float scale) {
  if (slot) slot->Object().SetLocalScale(Vec3(scale));
}

}  // namespace

void ZumoClipManager::InitializeThumbnailVisibility() {
  for (int i = 0; i < std::ssize(thumbnailSlots); ++i) {
    // With 2 videos the first two slots show. From 3 videos on, three show and any further slot
    // stays hidden.
    SetShown(thumbnailSlots[i], i < std::min(videoCount, kShownThumbnails));
  }
}

Routine ZumoClipManager::ShiftAndPopThumbnail() {
  if (!HasThumbnails()) co_return;
  ShiftThumbnails();
  co_await PopNewestThumbnail(thumbnailPopDuration);
}

// The caller checks `HasThumbnails` first, because the shift needs at least one slot and one
// picture.
Routine ZumoClipManager::ShiftAndPopThumbnailWithDuration(float popDuration) {
  ShiftThumbnails();
  if (thumbnailSlots.front()) PlayEffect("movie_upload");
  co_await PopNewestThumbnail(popDuration);
}

void ZumoClipManager::ShiftThumbnails() {
  // Goes from the back so that each slot copies its neighbour before that one changes. From the
  // front, one picture would spread along the whole row.
  for (int i = static_cast<int>(thumbnailSlots.size()) - 1; i > 0; --i) {
    if (!thumbnailSlots[i] || !thumbnailSlots[i - 1]) continue;
    thumbnailSlots[i]->sprite = thumbnailSlots[i - 1]->sprite;
    // The new video is already counted during an upload, so the second one reveals slot 1 while
    // slot 2 stays hidden.
    if (i < kShownThumbnails) SetShown(thumbnailSlots[i], i < videoCount);
  }

  const int picture = GetRandomThumbnailIndex();
  recentThumbnailIndices.push_back(picture);
  if (recentThumbnailIndices.size() > kRememberedPictures) recentThumbnailIndices.erase(recentThumbnailIndices.begin());

  if (const Handle<Image> newest = thumbnailSlots.front()) {
    newest->sprite = thumbnailSprites[picture];
    SetShown(newest, true);
  }
}

// Picks among the pictures not used recently. With 6 pictures and 4 remembered, at least 2 remain
// to choose from. With 4 or fewer, all of them can be remembered; the memory is then cleared and
// any picture may come, even the latest.
int ZumoClipManager::GetRandomThumbnailIndex() {
  const int pictureCount = static_cast<int>(thumbnailSprites.size());
  std::vector<int> fresh;
  for (int i = 0; i < pictureCount; ++i) {
    if (std::ranges::count(recentThumbnailIndices, i) == 0) fresh.push_back(i);
  }
  if (!fresh.empty()) return fresh[Random::Range(0, static_cast<int>(fresh.size()))];
  recentThumbnailIndices.clear();
  return Random::Range(0, pictureCount);
}

Routine ZumoClipManager::PopNewestThumbnail(float duration) {
  const Handle<Image> slot = thumbnailSlots.front();
  if (!slot) co_return;
  const ScopeExit settle([slot] { SetScale(slot, 1); });  // Leaving the screen may stop us mid-pop.
  // The sine alone would peak at 1.2, but the cap holds the scale at 1.1 from a sixth of the time
  // to five sixths, which gives the pop a flat top.
  co_await Tween(duration, [slot](float t) { SetScale(slot, std::min(1 + 0.2f * std::sin(kPi * t), 1.1f)); });
  co_await NextFrame();
}
