#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/host.h"

class GlWindow;
struct Bitmap;
union SDL_Event;

/// Presents the phone's screen in a resizable desktop window, played with the mouse or by touch.
class DesktopHost final : public Host {
 public:
  /// Saves in `folderName` under the user's data folder. Throws `LaunchError` without a display or GLES 3.
  explicit DesktopHost(const std::string& folderName = "stones-throw");
  ~DesktopHost() override;

  void SetIcon(const Bitmap& icon);

  float AwaitFrame(Input& input) override;
  bool DrawsEveryFrame() const override { return true; }
  Viewport BeginDrawing() override;
  void Present() override;
  Device::TimePoint UtcNow() const override;
  std::chrono::seconds UtcOffset(Device::TimePoint at) const override;
  bool IsInternetReachable() const override;
  void Vibrate(std::chrono::milliseconds, float) override {}

 private:
  using Clock = std::chrono::steady_clock;

  void SleepUntilFrameIsDue();
  void Dispatch(const SDL_Event& event, Input& input);
  void DispatchWindowEvent(int kind, Input& input);
  void DispatchFinger(const SDL_Event& event, Input& input);
  Vec2 ToScreen(Vec2 shareOfWindow) const;
  Vec2 MouseToScreen(int x, int y) const;

  std::unique_ptr<GlWindow> window;
  bool waitsForDisplay = false;
  Clock::time_point frameDue;
  std::optional<Clock::time_point> lastFrame;
  std::vector<std::optional<int64_t>> fingers;  ///< The system's ids, by the small numbers that the game sees.

  mutable Clock::time_point reachabilityExpires;
  mutable bool wasReachable = false;
};
