/*
 * Runs the video channel's economy: coins are traded one for one for videos, and videos earn
 * subscribers over wall-clock time. The balance, the counts and two timestamps are kept in memory
 * while the screen is open and written to the store together. Both the catch-up on loading and the
 * updates during play work out the gain between the last counted moment and now, then move that
 * moment forward. An upload runs as a routine that publishes one video at a time, and leaving the
 * screen or fast-forwarding publishes the rest in one step. Each finished upload restarts the
 * growth curve for the whole channel.
 */
#include "interface/zumo_clip_manager.h"

#include "engine/platform/store.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "flow/game_sound.h"
#include "interface/elements.h"
#include "interface/number_formatter.h"
#include "interface/saturating.h"
#include "interface/stored_values.h"
#include "interface/ui_manager.h"

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kLastFastHour = 1;
constexpr double kLastHour = 24;
constexpr double kSlowRateShare = 0.1;
constexpr float kUpdateInterval = 0.1f;  ///< Seconds of game time.
constexpr float kBarShare = 0.6f;        ///< Of each video's time; its thumbnail pops for the rest.
constexpr float kBackDelay = 0.3f;

void RefreshHeader() {
  if (UIManager::Instance) UIManager::Instance->UpdateHeaderMovieCoinText();
}

}  // namespace

// Lifecycle and store

void ZumoClipManager::OnCreate() {
  Instance = *this;
  Load();
  CalculateOfflineSubscribers();
  isInitialized = true;
}

void ZumoClipManager::OnEnable() {
  // Until the start has run, the state is loaded and counted here as well. Later openings keep the
  // counts in memory, and the first realtime update pays for the time spent closed.
  if (!hasInitialized) {
    if (!Instance) Instance = *this;
    Load();
    CalculateOfflineSubscribers();
  }
  SetUploading(false);
  movieClipCoin = LoadCount(KEY_COIN);  // Clears pay into the store while the screen is closed.
  UpdateUI();
}

void ZumoClipManager::OnStart() {
  if (uploadButton) uploadButton->onClick.Add(*this, &ZumoClipManager::OnUploadButtonClicked);
  InitializeThumbnailVisibility();
  hasInitialized = true;
}

void ZumoClipManager::OnDisable() {
  // Closing the screen in the middle of an upload does not cancel it: the videos still to come are
  // published at once.
  if (isUploading) CompleteUploadImmediately();
}

void ZumoClipManager::Load() {
  movieClipCoin = LoadCount(KEY_COIN);
  videoCount = LoadCount(KEY_VIDEO);
  subscribers = LoadCount(KEY_SUBSCRIBERS);
  const Device::TimePoint now = Device::UtcNow();
  // A missing time counts as now, so a first run has no elapsed hours to be paid for.
  lastUploadTime = LoadTime(KEY_LAST_UPLOAD).value_or(now);
  lastUpdateTime = LoadTime(KEY_LAST_UPDATE).value_or(now);
}

void ZumoClipManager::Save() const {
  Store::SetInt(KEY_COIN, movieClipCoin);
  Store::SetInt(KEY_VIDEO, videoCount);
  Store::SetInt(KEY_SUBSCRIBERS, subscribers);
  StoreTime(KEY_LAST_UPLOAD, lastUploadTime);
  StoreTime(KEY_LAST_UPDATE, lastUpdateTime);
  Store::Save();
}

void ZumoClipManager::UpdateUI() {
  SetText(videoNumText, NumberFormatter::Format(videoCount));
  SetText(subscribersNumText, NumberFormatter::Format(subscribers));
  SetText(movieCoinNumText, std::to_string(movieClipCoin));
  SetText(headerMovieCoinNumText, std::to_string(movieClipCoin));
}

// Movie coins

void ZumoClipManager::PayMovieCoins(int amount) {
  // An open manager holds the balance in memory and would overwrite a payment made only to the
  // store at its next save. A closed one reads the store again when it is enabled.
  if (Instance && Instance->Object().IsActive()) return Instance->AddMovieClipCoin(amount);
  Store::SetInt(KEY_COIN, SaturatingAdd(LoadCount(KEY_COIN), amount));
  Store::Save();
  RefreshHeader();
}

void ZumoClipManager::AddMovieClipCoin(int amount) {
  movieClipCoin = SaturatingAdd(movieClipCoin, amount);
  Save();
  UpdateUI();
  RefreshHeader();
}

// Subscribers

int ZumoClipManager::CalculateSubscribersGain(double fromHour, double toHour) const {
  const auto hoursWithin = [=](double first, double last) {
    return std::max(0.0, std::min(toHour, last) - std::max(fromHour, first));
  };
  const float rate = baseSubscriberRate * static_cast<float>(videoCount);
  const double gain =
      hoursWithin(0, kLastFastHour) * rate + rate * kSlowRateShare * hoursWithin(kLastFastHour, kLastHour);
  return WholeCount<int>(static_cast<float>(gain));
}

int ZumoClipManager::GainUntil(Device::TimePoint now) const {
  const auto hoursSinceUpload = [this](Device::TimePoint time) {
    // At the default scale of 3600 one wall-clock second is one game hour, so growth ends 24
    // seconds after an upload.
    return SecondsBetween(lastUploadTime, time) * timeScale / kSecondsPerHour;
  };
  return CalculateSubscribersGain(hoursSinceUpload(lastUpdateTime), hoursSinceUpload(now));
}

void ZumoClipManager::FollowClockSetBack(Device::TimePoint now) {
  const Device::TimePoint latest = std::max(lastUploadTime, lastUpdateTime);
  if (latest <= now) return;
  // For example, with an upload at second 100, an update at 130 and a clock now at 90, both move
  // back by 40, to 60 and 90. The 30 seconds between them are kept.
  lastUploadTime -= latest - now;
  lastUpdateTime -= latest - now;
  Save();
}

void ZumoClipManager::CreditSubscribers(int gain, Device::TimePoint now) {
  // The time moves together with the count, and both are saved at once, so that the same span is
  // not paid for again after a reload.
  lastUpdateTime = now;
  subscribers = SaturatingAdd(subscribers, gain);
  Save();
}

void ZumoClipManager::CalculateOfflineSubscribers() {
  if (videoCount <= 0) return;
  const Device::TimePoint now = Device::UtcNow();
  FollowClockSetBack(now);
  CreditSubscribers(GainUntil(now), now);
}

void ZumoClipManager::UpdateSubscribersRealtime() {
  if (videoCount <= 0) return;
  realtimeTimer += Time::Delta();
  if (realtimeTimer < kUpdateInterval) return;
  // Dropping the overshoot costs no subscribers, because the timer only decides how often to look.
  // The gain itself comes from the wall clock.
  realtimeTimer = 0;

  const Device::TimePoint now = Device::UtcNow();
  FollowClockSetBack(now);
  const int gain = GainUntil(now);
  if (gain <= 0) return;  // The time stays uncounted, and adds up to a whole subscriber.
  CreditSubscribers(gain, now);
  UpdateUI();
}

// Uploads

void ZumoClipManager::OnUploadButtonClicked() {
  if (movieClipCoin <= 0 || isUploading) return;
  PlayEffect("button");
  StartRoutine(Upload());
}

Routine ZumoClipManager::Upload() {
  SetUploading(true);
  // Fixed before the loop, since each published video lowers the number still uploadable. Coins
  // that arrive during the upload wait for the next one.
  const int count = UploadableCount();
  for (int video = 0; video < count; ++video) {
    // Four videos get 0.25 s each: 0.15 s for the bar and 0.1 s for the thumbnail.
    const float duration = UPLOAD_TOTAL_DURATION / static_cast<float>(count);
    if (uploadBar) co_await AnimateBar(0, 1, duration * kBarShare);
    PublishVideos(1);
    // Saved after every video, so the stored coins and videos agree even if the upload is cut
    // short.
    Save();
    UpdateUI();
    RefreshHeader();
    if (HasThumbnails()) co_await ShiftAndPopThumbnailWithDuration(duration * (1 - kBarShare));
    SetFill(uploadBar, 0);
  }
  FinishUpload();
}

Routine ZumoClipManager::AnimateBar(float from, float to, float duration) {
  co_await Tween(duration, [this, from, to](float t) { SetFill(uploadBar, Lerp(from, to, t)); });
  co_await NextFrame();
}

void ZumoClipManager::CompleteUploadImmediately() {
  StopAllRoutines();  // A running upload would spend the same coins again.
  PublishVideos(UploadableCount());
  FinishUpload();
  SetFill(uploadBar, 0);
  // The stopped routine may have left the bar partly filled and some slots hidden, so both are set
  // to match the new count.
  InitializeThumbnailVisibility();
  UpdateUI();
  RefreshHeader();
}

void ZumoClipManager::RequestFastForwardAndBack() {
  if (!isUploading) return;
  CompleteUploadImmediately();
  // Has to come after the upload is completed, which stops every routine of this component and
  // would stop this one too.
  StartRoutine(CloseScreenSoon());
}

Routine ZumoClipManager::CloseScreenSoon() {
  co_await WaitSeconds(kBackDelay);
  if (UIManager::Instance) UIManager::Instance->HideZumoClipUI();
}

int ZumoClipManager::UploadableCount() const {
  // With room for 2 more videos and 5 coins, 2 can be uploaded. The comparison comes first so that
  // a count above the maximum gives 0 and not a negative number.
  return maxVideos > videoCount ? std::min(movieClipCoin, maxVideos - videoCount) : 0;
}

// The count must not exceed `UploadableCount`, or the coins would go below zero or the videos
// above their maximum.
void ZumoClipManager::PublishVideos(int count) {
  if (videoCount == 0) RestartClocks();  // They stood still while there was nothing to watch.
  movieClipCoin -= count;
  videoCount += count;
}

void ZumoClipManager::FinishUpload() {
  // The gain is worked out from the total video count, so this opens a new fast hour for the older
  // videos too.
  RestartClocks();
  Save();
  SetUploading(false);
}

void ZumoClipManager::RestartClocks() { lastUploadTime = lastUpdateTime = Device::UtcNow(); }

void ZumoClipManager::SetUploading(bool uploading) {
  isUploading = uploading;
  if (uploadButton) uploadButton->interactable = !uploading;
}
