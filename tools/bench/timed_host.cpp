/*
 * Measures each frame between AwaitFrame, which restarts the counters, and FrameSoFar, which reads
 * them. BeginDrawing and Present bracket the drawing in between.
 */
#include "bench/timed_host.h"

#include <thread>

#include "engine/render/gl/gl.h"
#include "support/allocations.h"

TimedHost::TimedHost(std::filesystem::path dataFolder) : HeadlessHost(std::move(dataFolder)) {
  setenv("ALSOFT_DRIVERS", "null", 1);  // The real mixer on its own thread, heard by nobody.
  setup.soundOutput = SoundOutput::Speakers;
  setup.isRepeatable = false;
  windowSize = {644, 1396};
  drawsEveryFrame = true;
}

float TimedHost::AwaitFrame(Input& input) {
  // Sleeps before the counters restart, so idle time is not charged to any frame. After an
  // overlong frame the deadline has passed and there is no wait.
  if (drawsEveryFrame) std::this_thread::sleep_until(frameStart + std::chrono::duration<float>(frameSeconds));
  // A frame that draws nothing then counts wholly as logic.
  drawing = {};
  allocationsAtStart = AllocationCount();
  processorAtStart = std::clock();
  frameStart = Clock::now();
  return HeadlessHost::AwaitFrame(input);
}

Viewport TimedHost::BeginDrawing() {
  drawingStart = Clock::now();
  return HeadlessHost::BeginDrawing();
}

void TimedHost::Present() {
  HeadlessHost::Present();
  // GL may only queue commands. Without this wait the time would miss unfinished rendering.
  glFinish();
  drawing = Clock::now() - drawingStart;
}

FrameCost TimedHost::FrameSoFar() const {
  const Clock::duration whole = Clock::now() - frameStart;
  return {.whole = Milliseconds(whole),
          .logic = Milliseconds(whole - drawing),
          .processor = 1000.0 * static_cast<double>(std::clock() - processorAtStart) / CLOCKS_PER_SEC,
          .allocations = AllocationCount() - allocationsAtStart};
}
