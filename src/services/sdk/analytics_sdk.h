#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Tavix {

/// An analytics and crash-reporting service.
class AnalyticsSdk {
 public:
  struct Status {
    bool isAvailable = false;
    std::string name;
  };

  struct Parameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
  };

  /// What the service calls the events and parameters that it knows by itself.
  struct StandardNames {
    std::string_view appOpenEvent = "app_open";
    std::string_view levelStartEvent = "level_start";
    std::string_view levelEndEvent = "level_end";
    std::string_view levelNameParameter = "level_name";
    std::string_view indexParameter = "index";
  };

  virtual ~AnalyticsSdk() = default;

  virtual StandardNames Names() const { return {}; }
  /// `onComplete` may be called at once or later, on any thread.
  virtual void CheckDependencies(std::function<void(const Status&)> onComplete) = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
  virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

}  // namespace Tavix
