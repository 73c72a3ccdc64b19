#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_host.h"
#include "engine/scene/scene.h"

/// A launched engine with an empty scene on the headless host. A test fails if it logs an error or an exception that
/// it did not claim with `TakeErrors`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits and launches again over the same save, with an empty scene. Changes to `host.setup` hold from here on.
  void Relaunch();

  void RunFrames(int count = 1);
  void RunSeconds(float realSeconds);
  /// Runs frames until `condition` holds; false when it still does not after `maxRealSeconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxRealSeconds = 30);

  // The pointer, in screen pixels. Each of these runs the frames that it takes.
  void Press(Vec2 at);
  void DragTo(Vec2 to, float seconds = 0.2f);
  void Release();
  void Tap(Vec2 at);
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.2f);

  /// The errors and exceptions logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  const std::vector<std::string>& Warnings() const { return warnings; }
  const std::vector<std::string>& Infos() const { return infos; }
  /// The names of the clips that have started, in order.
  std::vector<std::string>& SoundsPlayed() { return soundsPlayed; }
  int TimesPlayed(const std::string& clip) const { return static_cast<int>(std::ranges::count(soundsPlayed, clip)); }

 private:
  void Record(const LogEntry& entry);

  std::vector<std::string> errors, warnings, infos, soundsPlayed;
  Subscription logSubscription;

 protected:
  HeadlessHost host;
  std::optional<Engine> engine;
};

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, fmt::format("is within {} of {:.3f}", tolerance, expected)) {
  *result_listener << fmt::format("which is {:.3f}", arg);
  return glm::distance(arg, expected) <= tolerance;
}
