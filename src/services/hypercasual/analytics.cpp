#include "services/hypercasual/analytics.h"

#include <array>

#include "engine/core/scope_exit.h"
#include "services/hypercasual/analytics_wrapper.h"
#include "services/hypercasual/attribution_wrapper.h"

namespace Tavix::HyperCasual {
namespace {

/// The longest beginning of a UTF-8 text that takes at most `maxUnits` in UTF-16.
std::string_view CutToUtf16Units(std::string_view text, int maxUnits) {
  int units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    const bool needsSurrogatePair = byte >= 0xF0;
    if (!continuesCharacter) units += needsSurrogatePair ? 2 : 1;
    if (units > maxUnits) return text.substr(0, i);
  }
  return text;
}

std::string_view NameOf(const Analytics::Event& event) {
  constexpr std::array<std::string_view, 3> kNames{"AppOpen", "LevelStart", "LevelEnd"};
  return event.Type == Analytics::EventType::Custom ? event.CustomName : kNames.at(static_cast<size_t>(event.Type));
}

std::string_view NameOf(const Analytics::Param& param) {
  constexpr std::array<std::string_view, 2> kNames{"LevelName", "Index"};
  return param.Type == Analytics::ParamType::Custom ? param.CustomName : kNames.at(static_cast<size_t>(param.Type));
}

std::string ValueText(const Analytics::Param& param) {
  if (param.ValueType == Analytics::ValueType::Int) return fmt::to_string(param.IntValue);
  if (param.ValueType == Analytics::ValueType::Float) return fmt::to_string(param.FloatValue);
  return param.StringValue;
}

}  // namespace

Analytics::Param::Param(ParamType type, std::string_view value)
    : Type(type), ValueType(Analytics::ValueType::String), StringValue(CutToUtf16Units(value, kMaxTextUnits)) {}

std::string Analytics::Event::ToString() const {
  std::string text = fmt::format("Event: {} Parameters: ", NameOf(*this));
  for (const Param& param : Parameters) text += fmt::format("{0}={1} ", NameOf(param), ValueText(param));
  return text + '\n';
}

void Analytics::Start(std::shared_ptr<IAnalyticsWrapper> adapter, Handle<AttributionWrapper> attribution) {
  analyticsWrapper = std::move(adapter);
  attributionWrapper = attribution;
}

void Analytics::AddEvent(EventType type, std::string customEventName, Params parameters) {
  if (type == EventType::Custom) return AddEvent(std::move(customEventName), std::move(parameters));
  AddEvent(type, std::move(parameters));
}

void Analytics::AddEvent(EventType type, Params parameters) { Enqueue({type, std::move(parameters)}); }

void Analytics::AddEvent(std::string customEventName, Params parameters) {
  Enqueue({std::move(customEventName), std::move(parameters)});
}

void Analytics::AddErrorEvent(std::string_view message) { AddEvent("qv_error", {Param("arg", message)}); }

void Analytics::AddRevenueEvent(std::string_view userPlacement, const AdRevenue& ad) {
  AddEvent("qv_revenue", {Param("placement", userPlacement), Param("revenue", ad.revenue)});
  if (attributionWrapper) attributionWrapper->SendAdRevenueEvent(ad);
}

void Analytics::SetUserProperty(UserProperty properties) {
  userProperty = std::move(properties);
  TrySend();
}

void Analytics::Enqueue(Event event) {
  // Only the report of a failed send can arrive during a send, and sending that would fail in turn, without end.
  if (isSending) return;
  eventQueue.push_back(std::move(event));
  TrySend();
}

void Analytics::TrySend() {
  if (isSending || !attributionWrapper || !analyticsWrapper || analyticsWrapper->Initializing()) return;
  isSending = true;
  const ScopeExit done([this] { isSending = false; });

  const bool isReady = analyticsWrapper->Ready();
  if (userProperty && !std::exchange(userPropertySent, true) && isReady) {
    analyticsWrapper->SendUserProperty(*userProperty);
  }
  for (; !eventQueue.empty(); eventQueue.pop_front()) {
    if (isReady) analyticsWrapper->SendEvent(eventQueue.front());
  }
}

}  // namespace Tavix::HyperCasual
