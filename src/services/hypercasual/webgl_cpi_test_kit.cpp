/*
 * Passes level and engagement events on to the browser hooks, which have empty bodies here. A
 * clock repeats the engagement event, and debug buttons call the same hooks directly.
 */
#include "services/hypercasual/webgl_cpi_test_kit.h"

#include "engine/ui/widgets/button.h"

namespace Tavix::HyperCasual {

void WebglCpiTestKit::OnCreate() {
  const auto connect = [this](Handle<Button> button, void (BrowserAnalyticsWrapper::*hook)()) {
    // A button left unset is skipped. The handler is handed the kit when it runs and captures only
    // the hook.
    if (button) button->onClick.Add(*this, [hook](WebglCpiTestKit& kit) { (kit._browserAnalyticsWrapper.*hook)(); });
  };
  connect(_debugLevelStartButton, &BrowserAnalyticsWrapper::OnLevelStart);
  connect(_debugLevelEndButton, &BrowserAnalyticsWrapper::OnLevelEnd);
  connect(_debugLevelLoopButton, &BrowserAnalyticsWrapper::OnLevelLoop);
  connect(_debugEngagementButton, &BrowserAnalyticsWrapper::OnUpdateEngagament);
}

void WebglCpiTestKit::OnFrame() {
  if (engagementClock.Tick(_engagementEventInterval)) _browserAnalyticsWrapper.OnUpdateEngagament();
}

void WebglCpiTestKit::OnLevelEnd(bool justLooped) {
  _browserAnalyticsWrapper.OnLevelEnd();
  if (justLooped) _browserAnalyticsWrapper.OnLevelLoop();
}

}  // namespace Tavix::HyperCasual
