/*
 * Fills the menu's labels from the system service and passes its buttons and toggles back to it.
 * `ManualStart` has to run first, since it stores the service that the handlers and most text
 * updates read. After that `ManualUpdate` rewrites the changeable figures at intervals, while the
 * pointer list changes only through `UpdateInputState`.
 */
#include "services/debug/debug_menu_base.h"

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/toggle.h"
#include "services/full_screen_input_handler.h"
#include "services/hypercasual/system_service.h"

namespace Tavix {
namespace {

constexpr int kShownTestSlots = 6;
constexpr int kFramesPerRefresh = 64;

}  // namespace

void DebugMenuBase::ManualStart(HyperCasual::SystemService& service) {
  systemService = service;
  // Both switches start off, and before the handlers are added, so this reset does not reach the
  // service as a change.
  fpsToggle->SetOnSilently(false);
  lvMoveToggle->SetOnSilently(false);
  fpsToggle->onChange.Add(*this, &DebugMenuBase::OnToggleFpsView);
  lvMoveToggle->onChange.Add(*this, &DebugMenuBase::OnToggleLvMove);
  mediationDebuggerButton->onClick.Add(*this, &DebugMenuBase::OnClickMediationDebugger);
  creativeDebuggerButton->onClick.Add(*this, &DebugMenuBase::OnClickCreativeDebugger);
  resetSaveDataButton->onClick.Add(*this, &DebugMenuBase::OnClickResetSaveData);
  inAppReviewButton->onClick.Add(*this, &DebugMenuBase::OnClickInAppReview);
  closeButton->onClick.Add(*this, &DebugMenuBase::OnClickClose);
  UpdateAbTestText();
  Hide();
}

void DebugMenuBase::Show() {
  visibleRoot->SetActive(true);
  versionsText->SetText(fmt::format("app: {}\nbuild: {}\nengine: {}", Device::Version(), systemService->BuildVersion(),
                                    Engine::kVersion));
  // Written at once, because the next refresh in `ManualUpdate` may be up to 64 frames away.
  UpdateResolutionText();
  UpdatePhysicsFpsText();
}

void DebugMenuBase::ManualUpdate() {
  // Frames 64, 128, 192 and so on pass, which is about once a second at 60 frames per second.
  if (Time::FrameCount() % kFramesPerRefresh != 0) return;
  UpdateResolutionText();
  UpdatePhysicsFpsText();
  errorText->SetText(systemService->LastError());
}

void DebugMenuBase::UpdateInputState(const FullScreenInputHandler& inputHandler) {
  std::string lines;
  for (const FullScreenInputHandler::IPointer& pointer : inputHandler.GetPointers()) {
    const Vec2 position = pointer.NormalizedScreenPosition();
    // A held pointer 0 gives a line such as "0:D 0.50 1.20". Positions are in lengths of the
    // shorter side, so the longer axis can exceed 1.
    lines += fmt::format("{0}:{1} {2:.2f} {3:.2f}\n", pointer.Id(), pointer.Down() ? "D" : "U", position.x, position.y);
  }
  inputText->SetText(lines);
}

void DebugMenuBase::UpdateAbTestText() {
  const HyperCasual::AbTestValueList groups = systemService->GetAbTestValueList();
  std::string lines;
  for (int slot = 0; slot < kShownTestSlots; ++slot) {
    // A slot without a value, or past the end of the list, prints as empty, so the label keeps its
    // six lines.
    lines += fmt::format("{0}: {1}\n", slot, groups.GetTestGroupRawValue(slot).value_or(""));
  }
  testGroupText->SetText(lines);
}

void DebugMenuBase::UpdateResolutionText() {
  const Vec2 size = Screen::Resolution();
  resolutionText->SetText(fmt::format("{0:.0f} x {1:.0f} {2}dpi", size.x, size.y, systemService->ScreenDpi()));
}

void DebugMenuBase::UpdatePhysicsFpsText() {
  // A step of 0.02 s reads as 50.0.
  physicsFpsText->SetText(fmt::format("PhysicsFps: {0:.1f}", 1 / Time::PhysicsStep()));
}

void DebugMenuBase::OnClickMediationDebugger() {
  systemService->ShowMediationDebugger();
  Log::Info("Show MediationDebugger");
}

void DebugMenuBase::OnClickCreativeDebugger() {
  systemService->ShowCreativeDebugger();
  Log::Info("Show CreativeDebugger");
}

void DebugMenuBase::OnClickResetSaveData() {
  systemService->ResetSaveData();
  // The periodic refresh leaves the test groups out, so they are read again here after the reset.
  UpdateAbTestText();
}

void DebugMenuBase::OnClickInAppReview() { systemService->RequestInAppReviewForDebug(); }

void DebugMenuBase::OnToggleFpsView(bool on) { systemService->SetEnableFpsView(on); }

void DebugMenuBase::OnToggleLvMove(bool on) { systemService->SetEnableLevelMoveDebug(on); }

}  // namespace Tavix
