#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/platform/device.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Button;
class Image;
class Label;

/// The video channel: each movie coin buys an upload, and uploads gain subscribers on the wall clock. It sits on the
/// channel's canvas, so it works only while that is open, and catches up on the time in between.
class ZumoClipManager : public Component {
 public:
  static constexpr std::string_view KEY_COIN = "ZumoClip_MovieClipCoin";
  static constexpr std::string_view KEY_VIDEO = "ZumoClip_VideoCount";
  static constexpr std::string_view KEY_SUBSCRIBERS = "ZumoClip_Subscribers";
  static constexpr std::string_view KEY_LAST_UPLOAD = "ZumoClip_LastUploadTime";
  static constexpr std::string_view KEY_LAST_UPDATE = "ZumoClip_LastUpdateTime";
  static constexpr float UPLOAD_TOTAL_DURATION = 1;  ///< Seconds, shared among the videos of one upload.
  static inline Handle<ZumoClipManager> Instance;

  int maxVideos = std::numeric_limits<int>::max();
  float baseSubscriberRate = 10;  ///< For each video, in the first game hour after an upload.
  float timeScale = 3600;         ///< Game seconds in a second of the wall clock.
  float barFillDuration = 0.2f;   ///< Not read: an upload divides `UPLOAD_TOTAL_DURATION`.
  float thumbnailPopDuration = 0.1f;

  Handle<Label> videoNumText, subscribersNumText, movieCoinNumText, headerMovieCoinNumText;
  Handle<Button> uploadButton;
  Handle<Image> uploadBar;
  std::vector<Handle<Image>> thumbnailSlots;  ///< The newest first.
  std::vector<SpriteRef> thumbnailSprites;

  /// Pays into the balance, through the manager while its screen is open and else straight into the store.
  static void PayMovieCoins(int amount);

  bool IsInitialized() const { return isInitialized; }
  bool IsUploading() const { return isUploading; }
  int Subscribers() const { return subscribers; }

  void AddMovieClipCoin(int amount);
  void OnUploadButtonClicked();
  void CompleteUploadImmediately();
  /// Finishes a running upload at once, and closes the screen a moment later.
  void RequestFastForwardAndBack();
  Routine ShiftAndPopThumbnail();

  /// Between two times, in game hours since the last upload: the full rate for an hour, then a tenth until hour 24.
  int CalculateSubscribersGain(double fromHour, double toHour) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override { UpdateSubscribersRealtime(); }
  void OnDisable() override;

 private:
  void Load();
  void Save() const;
  void UpdateUI();

  /// A clock set back puts the counted time after now, and nothing would be gained until the clock passed it again.
  /// Both times then move back together, so that growth goes on from the hour that it had reached, and no hour is
  /// counted twice.
  void FollowClockSetBack(Device::TimePoint now);
  int GainUntil(Device::TimePoint now) const;
  void CreditSubscribers(int gain, Device::TimePoint now);
  void CalculateOfflineSubscribers();
  void UpdateSubscribersRealtime();

  int UploadableCount() const;
  void PublishVideos(int count);
  void RestartClocks();
  void SetUploading(bool uploading);
  void FinishUpload();
  Routine Upload();
  Routine AnimateBar(float from, float to, float duration);
  Routine CloseScreenSoon();

  void InitializeThumbnailVisibility();
  bool HasThumbnails() const { return !thumbnailSlots.empty() && !thumbnailSprites.empty(); }
  void ShiftThumbnails();
  int GetRandomThumbnailIndex();
  Routine ShiftAndPopThumbnailWithDuration(float popDuration);
  Routine PopNewestThumbnail(float duration);

  int movieClipCoin = 0;
  int videoCount = 0;
  int subscribers = 0;
  Device::TimePoint lastUploadTime;
  Device::TimePoint lastUpdateTime;  ///< Subscribers are counted up to here.
  float realtimeTimer = 0;
  std::vector<int> recentThumbnailIndices;
  bool isUploading = false;
  bool isInitialized = false;   ///< The saved state is loaded.
  bool hasInitialized = false;  ///< Start has run.
};
