#pragma once

#include <atomic>
#include <memory>

#include "services/hypercasual/analytics.h"
#include "services/sdk/analytics_sdk.h"

namespace Tavix::HyperCasual {

/// Where `Analytics` sends to. Sending never throws.
class IAnalyticsWrapper {
 public:
  virtual ~IAnalyticsWrapper() = default;

  virtual bool Initializing() const = 0;
  virtual bool Ready() const = 0;
  virtual void SendEvent(const Analytics::Event& data) = 0;
  virtual void SendUserProperty(const Analytics::UserProperty& data) = 0;
};

/// Puts events into the terms of the connected analytics service.
class AnalyticsWrapper final : public IAnalyticsWrapper {
 public:
  /// A dummy leaves the service alone and never becomes ready.
  explicit AnalyticsWrapper(bool isDummy);

  bool Initializing() const override { return *state == State::Initializing; }
  bool Ready() const override { return *state == State::Ready; }
  void SendEvent(const Analytics::Event& data) override;
  void SendUserProperty(const Analytics::UserProperty& data) override;

 private:
  enum class State { Unavailable, Initializing, Ready };

  void CheckDependencies();

  std::shared_ptr<AnalyticsSdk> sdk;
  /// One value, so that the check, which may end on another thread and after this object, is never seen half done.
  std::shared_ptr<std::atomic<State>> state = std::make_shared<std::atomic<State>>(State::Unavailable);
};

}  // namespace Tavix::HyperCasual
