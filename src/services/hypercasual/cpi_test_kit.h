#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/http.h"
#include "engine/scene/component.h"

class JsonReader;

namespace Tavix::HyperCasual {

class WebglCpiTestKit;

/// Counts play toward the next engagement event: once a frame, and never more than a short frame's worth.
class EngagementClock {
 public:
  /// True when another `interval` is complete.
  bool Tick(float interval);

 private:
  float time = 0;
  int64_t lastUpdateFrame = std::numeric_limits<int>::min();
};

/// Reports a few player events straight to an HTTPS endpoint, to measure the cost per install of a game that has no ads
/// yet. It sends only in a build that has an endpoint and no interstitial ad unit.
class CpiTestKit : public Component {
 public:
  struct SaveData {
    int testVersion = 0;
    int retentionEventsSentFlags = 0;  ///< Reserved.
    std::string firstOpenTimeTicks;    ///< UTC, in 100 ns since the year 1.
    std::string userId;

    void Read(const JsonReader& json);
    std::string ToJson() const;
  };

  struct EventBody {
    std::string userId;
    std::string applicationName;
    std::string eventName;

    std::string ToJson() const;
  };

  static constexpr std::string_view kSaveKey = "Tavix.HyperCasual.CpiTestKit.SaveData";

  int testVersion = 0;
  float engagementEventInterval = 30;  ///< Real seconds.
  Handle<WebglCpiTestKit> webglCpiTestKit;
  std::string EventServerUrl;  ///< Starts as the build's setting.
  std::string ApiKey;          ///< Likewise. Never log it.

  CpiTestKit();

  void OnLevelStart();
  void OnLevelEnd(bool justLooped);
  void EnsureStarted();
  /// Does not wait. A request that fails is logged and dropped.
  void SendEventToServer(std::string_view userId, std::string_view key);

 protected:
  void OnStart() override { EnsureStarted(); }
  void OnFrame() override;

 private:
  bool LoadSaveData();
  void Send(std::string_view key) { SendEventToServer(saveData.userId, key); }
  void ReleaseFinishedRequests();

  bool started = false;
  bool isCpiTest = false;
  SaveData saveData;
  EngagementClock engagementClock;
  std::vector<Pending<HttpResponse>> requests;
};

/// Adds a `CpiTestKit` to a scene that has none.
class CpiTestKitLauncher : public Component {
 public:
  static constexpr const char* kTemplatePath = "Tavix/HyperCasual/Prefabs/CpiTestKit";

 protected:
  void OnStart() override;
};

}  // namespace Tavix::HyperCasual
