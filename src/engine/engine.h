#pragma once

#include <memory>

#include "engine/assets/bitmap.h"

class Host;
struct Viewport;

/// One launch: every system of the engine, and the frame loop that drives them. Destroying it is a clean quit.
class Engine {
 public:
  static constexpr const char* kVersion = "1.0";

  /// Throws `LaunchError` when the game cannot run on this host.
  explicit Engine(Host& runOn);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  void Run();  ///< Until the host asks to quit.
  void RunFrame();

  /// Draws the scene and the interface as they stand, and reads the picture back.
  Bitmap Screenshot();

 private:
  struct Systems;

  void FollowHostStatus();
  Viewport Draw();
  void Rehearse(const Viewport& viewport);
  void ReleaseShaderCompiler();

  Host& host;
  std::unique_ptr<Systems> systems;
  bool isPaused = false;
  bool hasFocus = true;
  bool hasRehearsed = false;
};
