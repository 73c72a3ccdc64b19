/*
 * Turns analytics, attribution and review calls into lines of JSON. Each recording method gathers
 * its own fields and passes them to Append, which adds the time and the kind and writes the line.
 * Questions are answered inside the call with a fixed, successful result, so callers must be ready
 * for their callback to run before the method returns.
 */
#include "services/sdk/local_journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/json_text.h"
#include "services/utc_text.h"

namespace Tavix {
namespace {

using Json = nlohmann::ordered_json;

// Already finished when it is returned, with no error and an empty flow.
Pending<ReviewSdk::Outcome> Succeeded() {
  const Pending<ReviewSdk::Outcome> outcome;
  outcome.Finish({});
  return outcome;
}

}  // namespace

void LocalJournal::CheckDependencies(std::function<void(const Status&)> onComplete) {
  onComplete({.isAvailable = true, .name = "Available"});
}

void LocalJournal::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  Json values = Json::object();
  for (const Parameter& parameter : parameters) {
    // The visit keeps the type of each value, so the integer 3 is written as 3 and the text 3 as
    // "3". If a name occurs twice, the later value replaces the earlier one.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  Append("event", {{"name", name}, {"parameters", values}});
}

void LocalJournal::SetUserProperty(std::string_view key, std::string_view value) {
  Append("user_property", {{"name", key}, {"value", value}});
}

void LocalJournal::Start(Config) {}

void LocalJournal::GetAttribution(Callback onAnswer) { onAnswer({.Network = "Organic", .TrackerName = "Organic"}); }

void LocalJournal::TrackAdRevenue(std::string_view source, const AdRevenue& ad, std::string_view currency) {
  Append("ad_revenue", {{"source", source},
                        {"revenue", ad.revenue},
                        {"currency", currency},
                        {"network", ad.networkName},
                        {"adUnit", ad.adUnitId},
                        {"placement", ad.placement}});
}

void LocalJournal::TrackEvent(const Event& event) {
  Json fields = {{"token", event.token}};
  // A currency means nothing without an amount, so the two are written together or not at all.
  if (event.revenue) fields.update({{"revenue", *event.revenue}, {"currency", event.currency}});
  Append("attribution_event", fields);
}

Pending<ReviewSdk::Outcome> LocalJournal::RequestReviewFlow() {
  Append("review_request", Json::object());
  return Succeeded();
}

Pending<ReviewSdk::Outcome> LocalJournal::LaunchReviewFlow(const std::string&) { return Succeeded(); }

void LocalJournal::Append(std::string_view kind, const Json& fields) {
  Json line = {{"time", UtcText(Device::UtcNow())}, {"kind", kind}};
  // Merging last keeps time and kind at the front of the line, as this JSON type preserves
  // insertion order. A field called time or kind would overwrite them; event parameters cannot,
  // since LogEvent nests them one level down.
  line.update(fields);
  // The flag is touched only after a failed write, and its old value decides, so a journal that
  // keeps failing warns once.
  if (!file.AppendLine(JsonText(line)) && !std::exchange(hasReportedFailure, true)) {
    Log::Warning("Cannot write to {}", kFileName);
  }
}

}  // namespace Tavix
