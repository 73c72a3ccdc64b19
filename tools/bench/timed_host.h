#pragma once

#include <chrono>
#include <filesystem>

#include "engine/platform/headless_host.h"

/// What one frame took. Times are milliseconds.
struct FrameCost {
  double whole = 0;        ///< Until the rasteriser has finished the picture.
  double logic = 0;        ///< All but the drawing.
  double processor = 0;    ///< Summed over every thread, which other programs disturb far less than the clock.
  size_t allocations = 0;  ///< Calls of `operator new` on the main thread.
};

/// As near to a desktop as a headless host gets: it keeps to 60 frames a second, finishes each picture before the next
/// frame, mixes sound, and lets background work take the time that it takes.
class TimedHost final : public HeadlessHost {
 public:
  using Clock = std::chrono::steady_clock;

  explicit TimedHost(std::filesystem::path dataFolder = {});

  float AwaitFrame(Input& input) override;
  Viewport BeginDrawing() override;
  void Present() override;

  FrameCost FrameSoFar() const;
  Clock::time_point LastPictureAt() const { return drawingStart + drawing; }  ///< In a frame that drew one.

 private:
  Clock::time_point frameStart;
  Clock::time_point drawingStart;
  Clock::duration drawing{};
  std::clock_t processorAtStart = 0;
  size_t allocationsAtStart = 0;
};

inline double Milliseconds(std::chrono::duration<double, std::milli> duration) { return duration.count(); }
