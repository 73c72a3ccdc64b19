#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/host.h"

class GlWindow;

/// A host with no display or sound card, whose time moves only when a frame is run. It outlasts launches, so that one
/// process can quit and relaunch over the same save. Script the pointer through `Input::Current()`.
class HeadlessHost : public Host {
 public:
  struct Vibration {
    std::chrono::milliseconds duration;
    float strength;
  };

  float frameSeconds = 1.0f / 60;
  glm::ivec2 windowSize{540, 1170};  ///< Fixed by the first drawing.
  bool drawsEveryFrame = false;
  bool isInternetReachable = true;
  Device::TimePoint wallClock{std::chrono::sys_days{std::chrono::year{2026} / 6 / 1}};  ///< UTC; frames move it on.
  std::chrono::seconds utcOffset{0};
  std::vector<Vibration> vibrations;

  /// Without a folder it saves to a temporary one, which goes when the host does.
  explicit HeadlessHost(std::filesystem::path dataFolder = {});
  ~HeadlessHost() override;

  float AwaitFrame(Input& input) override;
  bool DrawsEveryFrame() const override { return drawsEveryFrame; }
  Viewport BeginDrawing() override;
  void Present() override;
  Device::TimePoint UtcNow() const override { return wallClock; }
  std::chrono::seconds UtcOffset(Device::TimePoint) const override { return utcOffset; }
  bool IsInternetReachable() const override { return isInternetReachable; }
  void Vibrate(std::chrono::milliseconds duration, float strength) override;

 private:
  std::filesystem::path temporaryFolder;
  std::unique_ptr<GlWindow> window;
};
