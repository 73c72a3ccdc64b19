#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"

namespace Tavix {
struct AdRevenue;
}

namespace Tavix::HyperCasual {

class AttributionWrapper;
class IAnalyticsWrapper;

/// Holds events until the analytics service has finished its readiness check, then hands them over in order. If that
/// check failed, they are dropped.
class Analytics {
 public:
  // All but `Custom` go out under the service's standard names.
  enum class EventType { AppOpen = 0, LevelStart = 1, LevelEnd = 2, Custom = 3 };
  enum class ParamType { LevelName = 0, Index = 1, Custom = 2 };
  enum class ValueType { Int = 0, Float = 1, String = 2, Boolean = 3 };

  struct Param {
    static constexpr int kMaxTextUnits = 99;  ///< The service counts in UTF-16.

    ParamType Type = ParamType::Custom;
    Analytics::ValueType ValueType;
    std::string CustomName;
    int64_t IntValue = 0;
    double FloatValue = 0;
    std::string StringValue;

    Param(ParamType type, int64_t value) : Type(type), ValueType(Analytics::ValueType::Int), IntValue(value) {}
    Param(ParamType type, double value) : Type(type), ValueType(Analytics::ValueType::Float), FloatValue(value) {}
    Param(ParamType type, std::string_view value);  ///< Keeps the whole characters within `kMaxTextUnits`.
    template <class Value>
    Param(std::string name, const Value& value) : Param(ParamType::Custom, value) {
      CustomName = std::move(name);
    }
  };
  using Params = std::vector<Param>;

  struct Event {
    EventType Type;
    std::string CustomName;
    Params Parameters;

    Event(EventType type, Params parameters) : Type(type), Parameters(std::move(parameters)) {}
    Event(std::string name, Params parameters)
        : Type(EventType::Custom), CustomName(std::move(name)), Parameters(std::move(parameters)) {}

    std::string ToString() const;
  };

  struct UserProperty {
    std::vector<std::pair<std::string, std::string>> Pairs;
  };

  /// Nothing is sent before this.
  void Start(std::shared_ptr<IAnalyticsWrapper> adapter, Handle<AttributionWrapper> attribution);

  void AddEvent(EventType type, std::string customEventName, Params parameters);
  void AddEvent(EventType type, Params parameters = {});
  void AddEvent(std::string customEventName, Params parameters = {});
  void AddErrorEvent(std::string_view message);
  /// Also tells the attribution service.
  void AddRevenueEvent(std::string_view userPlacement, const AdRevenue& ad);
  /// Only the first properties that are sent in a launch count.
  void SetUserProperty(UserProperty properties);

  void ManualUpdate() { TrySend(); }
  void TrySend();

 private:
  void Enqueue(Event event);

  std::deque<Event> eventQueue;
  std::optional<UserProperty> userProperty;
  bool userPropertySent = false;
  bool isSending = false;
  std::shared_ptr<IAnalyticsWrapper> analyticsWrapper;
  Handle<AttributionWrapper> attributionWrapper;
};

}  // namespace Tavix::HyperCasual
