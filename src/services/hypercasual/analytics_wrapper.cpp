#include "services/hypercasual/analytics_wrapper.h"

#include <chrono>

#include "engine/core/time.h"
#include "services/sdk/outside_services.h"
#include "services/try_logged.h"

namespace Tavix::HyperCasual {
namespace {

std::string_view NameOf(const Analytics::Event& event, const AnalyticsSdk::StandardNames& names) {
  switch (event.Type) {
    case Analytics::EventType::AppOpen:
      return names.appOpenEvent;
    case Analytics::EventType::LevelStart:
      return names.levelStartEvent;
    case Analytics::EventType::LevelEnd:
      return names.levelEndEvent;
    case Analytics::EventType::Custom:
      return event.CustomName;
  }
  return {};
}

std::string_view NameOf(const Analytics::Param& param, const AnalyticsSdk::StandardNames& names) {
  if (param.Type == Analytics::ParamType::LevelName) return names.levelNameParameter;
  if (param.Type == Analytics::ParamType::Index) return names.indexParameter;
  return param.CustomName;
}

/// Leaves out what has no name, and booleans, which the service does not take.
std::vector<AnalyticsSdk::Parameter> Convert(const Analytics::Params& params,
                                             const AnalyticsSdk::StandardNames& names) {
  std::vector<AnalyticsSdk::Parameter> converted;
  for (const Analytics::Param& param : params) {
    const std::string name(NameOf(param, names));
    if (name.empty()) continue;
    if (param.ValueType == Analytics::ValueType::Int) converted.push_back({name, param.IntValue});
    if (param.ValueType == Analytics::ValueType::Float) converted.push_back({name, param.FloatValue});
    if (param.ValueType == Analytics::ValueType::String) converted.push_back({name, param.StringValue});
  }
  return converted;
}

}  // namespace

AnalyticsWrapper::AnalyticsWrapper(bool isDummy) : sdk(OutsideServices::Connected().analytics) {
  if (isDummy) return;
  *state = State::Initializing;
  if (!TryLogged([this] { CheckDependencies(); })) *state = State::Unavailable;
}

void AnalyticsWrapper::CheckDependencies() {
  // The engine's clock belongs to the main thread.
  using SteadyClock = std::chrono::steady_clock;
  const auto launchTime = SteadyClock::now() - std::chrono::duration<double>(Time::RealNow());

  sdk->CheckDependencies([state = state, launchTime](const AnalyticsSdk::Status& status) {
    // Left waiting, the queue would hold every event of the launch.
    const bool completed = TryLogged([&] {
      const std::chrono::duration<double> sinceLaunch = SteadyClock::now() - launchTime;
      Log::Info("Analytics checked after {:.2f} s: {}", sinceLaunch.count(), status.name);
      *state = status.isAvailable ? State::Ready : State::Unavailable;
      Log::ErrorIf(!status.isAvailable, "Analytics is unavailable: {}", status.name);
    });
    if (!completed) *state = State::Unavailable;
  });
}

void AnalyticsWrapper::SendEvent(const Analytics::Event& data) {
  TryLogged([&] {
    const AnalyticsSdk::StandardNames names = sdk->Names();
    const std::string_view name = NameOf(data, names);
    if (name.empty()) return;
    if (data.Parameters.empty()) return sdk->LogEvent(name);
    sdk->LogEvent(name, Convert(data.Parameters, names));
  });
}

void AnalyticsWrapper::SendUserProperty(const Analytics::UserProperty& data) {
  for (const auto& pair : data.Pairs) TryLogged([&] { sdk->SetUserProperty(pair.first, pair.second); });
}

}  // namespace Tavix::HyperCasual
