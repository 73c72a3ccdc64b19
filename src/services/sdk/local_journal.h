#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/capped_file.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/review_sdk.h"

namespace Tavix {

/// Stands in for the analytics, attribution and review services: whatever they are told becomes a line of JSON in a
/// file of limited size, and nothing leaves the machine. Every installation is organic, and a review shows nothing.
class LocalJournal final : public AnalyticsSdk, public AttributionSdk, public ReviewSdk {
 public:
  static constexpr const char* kFileName = "events.jsonl";
  static constexpr size_t kMaxBytes = 256 * 1024;

  explicit LocalJournal(const std::filesystem::path& folder) : file(folder / kFileName, kMaxBytes) {}

  void CheckDependencies(std::function<void(const Status&)> onComplete) override;
  void LogEvent(std::string_view name) override { LogEvent(name, {}); }
  void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;
  void SetUserProperty(std::string_view key, std::string_view value) override;

  void Start(Config config) override;
  void GetAttribution(Callback onAnswer) override;
  std::string AdRevenueSource() const override { return "local"; }
  void TrackAdRevenue(std::string_view source, const AdRevenue& ad, std::string_view currency) override;
  void TrackEvent(const Event& event) override;

  Pending<Outcome> RequestReviewFlow() override;
  Pending<Outcome> LaunchReviewFlow(const std::string& flow) override;

 private:
  void Append(std::string_view kind, const nlohmann::ordered_json& fields);

  CappedFile file;
  bool hasReportedFailure = false;
};

}  // namespace Tavix
