#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "engine/core/subsystem.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

class Input;

/// The game cannot start here. The message is one line for the player.
class LaunchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the game's picture goes: a letterboxed part of the window's framebuffer, in its pixels from the bottom left.
struct Viewport {
  glm::ivec2 windowSize;
  glm::ivec2 origin;
  glm::ivec2 size;

  /// The largest centred area of the screen's shape.
  static Viewport Letterboxed(glm::ivec2 windowSize);
};

enum class SoundOutput {
  Speakers,
  Memory,  ///< The real mix, rendered as frames pass and kept for `Audio::TakeMix`.
  Silent,  ///< Nothing is decoded or mixed, but sources still play for as long as their clips last.
};

/// What the engine runs on: a desktop window, or nothing at all for tests and tools.
class Host : public Subsystem<Host> {
 public:
  /// What stays the same for a launch.
  struct Setup {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    SoundOutput soundOutput = SoundOutput::Silent;
    bool isRepeatable = false;  ///< Background work keeps step with the frames, so that a seed repeats a run.
    bool logsToTerminal = true;
    bool hasVibrator = false;
    float dpi = 420;
    Screen::RefreshRate refreshRate;
    Device::Locale locale;
  };

  /// What the system has asked of the game so far.
  struct Status {
    bool isPaused = false;
    bool hasFocus = true;
    bool isLowOnMemory = false;  ///< Cleared by the engine once it has told the game.
    bool wantsQuit = false;
  };

  Setup setup;
  Status status;

  virtual ~Host() = default;

  /// Waits until the next frame is due, reports its events, and returns the real seconds since the last one.
  virtual float AwaitFrame(Input& input) = 0;

  virtual bool DrawsEveryFrame() const = 0;
  /// Makes a GLES 3 context current, with the window as its default framebuffer. The context lasts as long as the host.
  virtual Viewport BeginDrawing() = 0;
  virtual void Present() = 0;

  virtual Device::TimePoint UtcNow() const = 0;
  virtual std::chrono::seconds UtcOffset(Device::TimePoint at) const = 0;
  virtual bool IsInternetReachable() const = 0;
  virtual void Vibrate(std::chrono::milliseconds duration, float strength) = 0;
};
