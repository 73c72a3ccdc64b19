/*
 * Flips the vibration setting on a click, shows the matching sprite and passes the new state to
 * the system service. The click is also kept as a flag until the owner resets it.
 */
#include "services/hypercasual/widgets/vibration_toggle_button.h"

#include "engine/platform/input.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "services/hypercasual/system_service.h"

namespace Tavix::HyperCasual {
namespace {

std::string_view StateName(bool isOn) { return isOn ? "ON" : "OFF"; }

}  // namespace

void VibrationToggleButton::ManualStart(bool supported, bool initiallyOn) {
  if (!supported) return button->Object().SetActive(false);
  isOn = initiallyOn;
  // The handler is added on the first start only; a second one would flip the state twice per
  // click and so undo it.
  if (!std::exchange(isListening, true)) button->onClick.Add(*this, &VibrationToggleButton::OnClick);
  ShowState();
}

void VibrationToggleButton::OnClick() {
  Log::Info(
      "[VibrationToggleButton] ボタンクリック検出 | Time: {:.2f} | TimeScale: {:.2f} | 現在の状態: {} | タッチ数: {}",
      Time::Now(), Time::Scale(), StateName(isOn), Input::TouchCount());
  clicked = true;
  isOn = !isOn;
  ShowState();

  // Without the service the icon has still changed, but the choice goes no further than this
  // button.
  if (SystemService::Instance) {
    SystemService::Instance->SetEnableVibration(isOn);
    Log::Info("[VibrationToggleButton] SystemService更新完了 | 新しい状態: {}", StateName(isOn));
  } else {
    Log::Warning("[VibrationToggleButton] SystemServiceが見つかりません");
  }
  Log::Info("[VibrationToggleButton] 振動{}完了", isOn ? "有効化" : "無効化");
}

void VibrationToggleButton::ShowState() { icon->sprite = isOn ? onSprite : offSprite; }

}  // namespace Tavix::HyperCasual
