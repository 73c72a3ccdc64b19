/*
 * Runs the game with no display, on a clock that moves by a fixed step each frame, and records
 * vibrations in a list.
 */
#include "engine/platform/headless_host.h"

#include <cstdlib>

#include "engine/platform/gl_window.h"

namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "stones-throw-XXXXXX";
  // `mkdtemp` writes the chosen name over the X's, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw LaunchError("No temporary folder could be made for the save.");
  return pattern;
}

}  // namespace

HeadlessHost::HeadlessHost(std::filesystem::path dataFolder) {
  // Only a folder made here is remembered, so the destructor leaves a caller's folder alone.
  if (dataFolder.empty()) dataFolder = temporaryFolder = MakeTemporaryFolder();
  setup = {.dataFolder = std::move(dataFolder), .isRepeatable = true, .logsToTerminal = false, .hasVibrator = true};
}

HeadlessHost::~HeadlessHost() {
  std::error_code ignored;
  if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

float HeadlessHost::AwaitFrame(Input& /*input*/) {
  // At 1/60 s the clock moves on by 16667 microseconds.
  wallClock += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(frameSeconds));
  return frameSeconds;
}

Viewport HeadlessHost::BeginDrawing() {
  // Made at the first drawing, so a run that draws nothing needs no OpenGL.
  if (!window) window = GlWindow::Offscreen(windowSize);
  return window->CurrentViewport();
}

void HeadlessHost::Present() { window->Swap(); }

void HeadlessHost::Vibrate(std::chrono::milliseconds duration, float strength) {
  vibrations.push_back({duration, strength});
}
