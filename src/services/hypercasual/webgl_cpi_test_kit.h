#pragma once

#include "services/hypercasual/cpi_test_kit.h"

class Button;

namespace Tavix::HyperCasual {

/// Where a browser build would report to its page. No other build has a page to tell.
class BrowserAnalyticsWrapper {
 public:
  void OnLevelStart() {}
  void OnLevelEnd() {}
  void OnLevelLoop() {}
  void OnUpdateEngagament() {}
};

/// The browser build's counterpart of `CpiTestKit`.
class WebglCpiTestKit : public Component {
 public:
  float _engagementEventInterval = 30;  ///< Real seconds.
  Handle<Button> _debugLevelStartButton;
  Handle<Button> _debugLevelEndButton;
  Handle<Button> _debugLevelLoopButton;
  Handle<Button> _debugEngagementButton;

  void OnLevelStart() { _browserAnalyticsWrapper.OnLevelStart(); }
  void OnLevelEnd(bool justLooped);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  BrowserAnalyticsWrapper _browserAnalyticsWrapper;
  EngagementClock engagementClock;
};

}  // namespace Tavix::HyperCasual
