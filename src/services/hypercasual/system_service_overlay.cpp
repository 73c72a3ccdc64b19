// What the service layer draws over the game, most of it for debugging.

#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "services/debug/debug_menu_base.h"
#include "services/debug/fps_view.h"
#include "services/debug/hidden_command.h"
#include "services/hypercasual/ad_service.h"
#include "services/hypercasual/system_service.h"
#include "services/instantiate_component.h"
#include "services/no_connection_window.h"
#include "services/store_review.h"

namespace Tavix::HyperCasual {

void SystemService::ConnectDebugControls() {
  // The callback is kept by another object, so it holds a handle and checks it instead of relying
  // on `this`.
  hiddenCommand->onMatch = [self = Handle<SystemService>(this)] {
    if (self) self->ShowDebugMenu();
  };
  // The game's function is looked up at the click, so it may be set or replaced after ManualStart.
  // While it is empty, a click does nothing.
  prevLevelButton->onClick.Add(*this, [](SystemService& self) {
    if (self.OnPrevLevelButton) self.OnPrevLevelButton();
  });
  nextLevelButton->onClick.Add(*this, [](SystemService& self) {
    if (self.OnNextLevelButton) self.OnNextLevelButton();
  });
  SetEnableLevelMoveDebug(false);
}

/// The canvas is on only while something on it shows, so that it costs nothing in normal play.
void SystemService::UpdateOverlay(float deltaTime) {
  // The views are created on demand, so an empty handle counts as not visible.
  const auto isVisible = [](auto view) { return view && view->Visible(); };
  // Updated even while hidden, unlike the debug menu, and before the canvas is switched, so that a
  // change of its visibility takes effect in the same frame.
  if (noConnectionWindow) noConnectionWindow->ManualUpdate(deltaTime);
  if (isVisible(debugMenu)) debugMenu->ManualUpdate();
  // Whatever is added to this canvas needs its own term here, or it vanishes as soon as nothing
  // else shows.
  canvas->SetEnabled(adService->AnyVisible() || isVisible(noConnectionWindow) || isVisible(debugMenu) ||
                     levelButtonsRoot->IsActiveSelf() || isVisible(fpsView));
}

void SystemService::ShowDebugMenu() {
  // The first call builds and starts the menu. Later calls show the same one again, so its
  // ManualStart runs once.
  if (!debugMenu) {
    debugMenu = InstantiateComponent<DebugMenuBase>(debugMenuPrefab, canvasTransform);
    debugMenu->ManualStart(*this);
  }
  debugMenu->Show();
}

void SystemService::UpdateInputStateOnDebugMenu(const FullScreenInputHandler& inputHandler) {
  if (debugMenu && debugMenu->Visible()) debugMenu->UpdateInputState(inputHandler);
}

void SystemService::SetEnableFpsView(bool enabled) {
  if (enabled) {
    // Built when first switched on and then kept; switching off a view that was never built does
    // nothing.
    if (!fpsView) {
      fpsView = InstantiateComponent<FpsView>(Assets::LoadTemplate(FpsView::kTemplatePath), canvasTransform);
    }
    fpsView->Show(*this);
  } else if (fpsView) {
    fpsView->Hide();
  }
}

void SystemService::SetEnableLevelMoveDebug(bool enabled) { levelButtonsRoot->SetActive(enabled); }

void SystemService::ShowMediationDebugger() { adService->ShowMediationDebugger(); }

void SystemService::ShowCreativeDebugger() { adService->ShowCreativeDebugger(); }

void SystemService::RequestInAppReviewForDebug() { StoreReview::RequestReview(*this); }

}  // namespace Tavix::HyperCasual
