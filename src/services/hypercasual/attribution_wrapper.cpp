#include "services/hypercasual/attribution_wrapper.h"

#include "services/ad_keys.h"
#include "services/sdk/outside_services.h"
#include "services/try_logged.h"

namespace Tavix::HyperCasual {
namespace {

AttributionSdk& Sdk() { return *OutsideServices::Connected().attribution; }

}  // namespace

std::string AttributionWrapper::AttributionInfo::ToString() const {
  return fmt::format(
      "[AttributeionInfo]\n\tAdId: {}\n\tNetwork: {}\n\tAdGroup: {}\n\tCampaign: {}\n\tCreative: {}\n"
      "\tClickLabel: {}\n\tTrackerName: {}\n\tTrackerToken: {}\n\tCostType: {}\n\tCostAmount: {}\n"
      "\tCostCurrency: {}\n\tFbInstallReferrer: {}\n",
      AdId, Network, AdGroup, Campaign, Creative, ClickLabel, TrackerName, TrackerToken, CostType,
      CostAmount.value_or(0), CostCurrency, FbInstallReferrer);
}

void AttributionWrapper::ManualStart() {
  const auto adKeys = AdKeys::Instantiate();
  TryLogged([&] {
    Sdk().Start({.appToken = std::string(adKeys->AttributionAppToken()),
                 .environment = AttributionSdk::Environment::Production,
                 .allowsSuppressingLogs = true,
                 .onAttributionChanged = AttributionCallback()});
  });
  CheckNewAttStatus();
}

void AttributionWrapper::CheckNewAttStatus() {
  TryLogged([this] { Sdk().GetAttribution(AttributionCallback()); });
  Log::Info("AttributionWrapper: asked for the attribution");
}

void AttributionWrapper::SendAdRevenueEvent(const AdRevenue& ad) {
  TryLogged([&] { Sdk().TrackAdRevenue(Sdk().AdRevenueSource(), ad, "USD"); });
}

void AttributionWrapper::SendEvent(std::string_view token) {
  if (!token.empty()) SendEvent(AttributionSdk::Event{.token = std::string(token)});
}

void AttributionWrapper::SendEvent(const AttributionSdk::Event& event) {
  TryLogged([&] { Sdk().TrackEvent(event); });
}

AttributionSdk::Callback AttributionWrapper::AttributionCallback() {
  return [self = Handle<AttributionWrapper>(this)](const AttributionSdk::Attribution& reported) {
    if (self) self->OnAttributionChanged(reported);
  };
}

void AttributionWrapper::OnAttributionChanged(const AttributionSdk::Attribution& reported) {
  attribution = AttributionInfo{reported};
  Log::Info("{}", attribution->ToString());
}

}  // namespace Tavix::HyperCasual
