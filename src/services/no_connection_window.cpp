/*
 * Shows a notice once the device has been offline for longer than a tolerated time. Updates keep
 * count of the offline time and animate the window; the owner asks for it to be shown, directly or
 * through a routine that waits until it is no longer visible.
 */
#include "services/no_connection_window.h"

#include <charconv>

#include "engine/assets/assets.h"
#include "engine/platform/device.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "services/instantiate_component.h"

namespace Tavix {
namespace {

constexpr float kEaseSpeed = 16;
constexpr float kOpenScale = 0.75f;
// Easing only creeps towards zero, so anything under this counts as closed.
constexpr float kClosedBelow = 1.0f / 512;

std::string_view NoticeFor(const Device::Locale& locale) {
  const bool writesTraditional = locale.region == "TW" || locale.region == "HK" || locale.region == "MO";
  if (locale.language == "ja") return "データを読み込めません\n接続を確認してください";
  // Chinese for TW, HK or MO falls through to the English text.
  if (locale.language == "zh" && !writesTraditional) return "读取数据失败\n请检查您的网络连接状态";
  return "Can't load data\nCheck your connection";
}

}  // namespace

Handle<NoConnectionWindow> NoConnectionWindow::Instantiate(Handle<SceneObject> parent) {
  return InstantiateComponent<NoConnectionWindow>(Assets::LoadTemplate(kTemplatePath), parent);
}

void NoConnectionWindow::ManualStart(int seconds) {
  animCurrent = 0;
  torrelanceSeconds = static_cast<float>(seconds);
  ApplyLook();
}

void NoConnectionWindow::ManualUpdate(float unscaledDeltaTime) {
  animCurrent = Lerp(animCurrent, animGoal, unscaledDeltaTime * kEaseSpeed);
  if (Visible()) ApplyLook();
  // Runs while the window is hidden too, which is how the offline time builds up before `TryShow`
  // reads it.
  CheckConnection(unscaledDeltaTime);
}

Routine NoConnectionWindow::CoTryShow() {
  TryShow();
  while (Visible()) co_await NextFrame();
}

bool NoConnectionWindow::TryShow() {
  if (Device::IsInternetReachable()) return false;
  Log::Info("CheckConnection : {} <> {}", disconnection, torrelanceSeconds);
  // Equality is not enough: after a successful check, a tolerance of 0 still waits for a failed
  // one.
  if (disconnection <= torrelanceSeconds) return false;
  Show();
  return true;
}

void NoConnectionWindow::Show() {
  blackScreen->SetEnabled(true);
  frameTransform->SetActive(true);
  animGoal = 1;
  text->SetText(NoticeFor(Device::CurrentLocale()));
}

void NoConnectionWindow::ApplyLook() {
  // Swings between 0 and 2 every two seconds, taking the icon's red from 0.5 to 1.
  const auto pulse = static_cast<float>(1 + std::sin(std::numbers::pi * Time::RealNow()));
  blackScreen->color = kBlack.WithAlpha(animCurrent * 0.5f);
  frameTransform->SetLocalScale({animCurrent * kOpenScale, animCurrent * kOpenScale, 1});
  icon->color = {0.5f + 0.25f * pulse, 0.25f, 0.25f, 1};

  if (animGoal == 0 && animCurrent < kClosedBelow) {
    blackScreen->SetEnabled(false);
    frameTransform->SetActive(false);
  }
}

void NoConnectionWindow::CheckConnection(float unscaledDeltaTime) {
  checkTimer += unscaledDeltaTime;
  if (checkTimer < checkInterval) return;
  if (Device::IsInternetReachable()) {
    disconnection = 0;
    Hide();
  } else {
    // Adds the time really elapsed, not the nominal interval, so long frames are counted in full.
    disconnection += checkTimer;
  }
  checkTimer = 0;
}

// Each search resumes where the last ended: "v1.20" gives 1 (position 2), then 20 (position 5),
// and no patch.
NoConnectionWindow::VersionNumber NoConnectionWindow::ExtractVersionNumber(std::string_view text) {
  VersionNumber version;
  size_t position = 0;
  for (std::optional<int>* number : {&version.major, &version.minor, &version.patch}) {
    position += ExtractNumber(*number, text, position);
  }
  return version;
}

// Returns how far it read from `start`, not a position in the whole text. With no digit left, the
// number is empty and the result is the length of the rest. Digits too large for an int also give
// an empty number, but are still skipped.
size_t NoConnectionWindow::ExtractNumber(std::optional<int>& number, std::string_view text, size_t start) {
  const std::string_view rest = text.substr(std::min(start, text.size()));
  const size_t firstDigit = std::min(rest.find_first_of("0123456789"), rest.size());
  int value = 0;
  const auto [end, error] = std::from_chars(rest.data() + firstDigit, rest.data() + rest.size(), value);
  number = error == std::errc() ? std::optional(value) : std::nullopt;
  return static_cast<size_t>(end - rest.data());
}

}  // namespace Tavix
