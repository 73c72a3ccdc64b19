/*
 * Declares a component whose widgets are public handles and whose handlers drive the system
 * service. It declares no frame hook of its own: the owner calls `ManualStart` first, then
 * `ManualUpdate` and `UpdateInputState` to keep the labels current.
 */
#pragma once

#include "engine/scene/component.h"

class Button;
class Label;
class Toggle;

namespace Tavix {

class FullScreenInputHandler;
namespace HyperCasual {
class SystemService;
}

/// The developers' menu behind the tap code: what this build and this installation are, and a few switches.
class DebugMenuBase : public Component {
 public:
  // `Show` and `Hide` switch this object, and its active flag is the only record of whether the
  // menu is open.
  Handle<SceneObject> visibleRoot;
  Handle<Label> versionsText;
  Handle<Label> resolutionText;
  Handle<Label> physicsFpsText;
  Handle<Label> testGroupText;
  Handle<Label> errorText;
  Handle<Label> inputText;
  Handle<Toggle> fpsToggle;
  Handle<Toggle> lvMoveToggle;
  Handle<Button> mediationDebuggerButton;
  Handle<Button> creativeDebuggerButton;
  Handle<Button> resetSaveDataButton;
  Handle<Button> closeButton;
  Handle<Button> inAppReviewButton;

  void ManualStart(HyperCasual::SystemService& service);
  void ManualUpdate();
  void Show();
  void Hide() { visibleRoot->SetActive(false); }
  bool Visible() const { return visibleRoot->IsActiveSelf(); }

  void UpdateInputState(const FullScreenInputHandler& inputHandler);
  void UpdateAbTestText();
  void UpdateResolutionText();
  void UpdatePhysicsFpsText();

  void OnClickMediationDebugger();
  void OnClickCreativeDebugger();
  void OnClickResetSaveData();
  void OnClickInAppReview();
  void OnClickClose() { Hide(); }
  void OnToggleFpsView(bool on);
  void OnToggleLvMove(bool on);

 private:
  // Set by `ManualStart`, which therefore has to precede `Show`, `ManualUpdate` and the handlers.
  Handle<HyperCasual::SystemService> systemService;
};

}  // namespace Tavix
