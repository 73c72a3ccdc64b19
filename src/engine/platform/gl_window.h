#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/host.h"

struct SDL_Window;

/// A window with a current GLES 3 context. Making one throws `LaunchError` where there is no display or no GLES 3.
class GlWindow {
 public:
  static std::unique_ptr<GlWindow> OnDesktop(const std::string& title);
  static std::unique_ptr<GlWindow> Offscreen(glm::ivec2 size);

  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* Native() const { return window; }
  Viewport CurrentViewport() const;
  void Swap();

 private:
  GlWindow();
  void Open(const std::string& title, glm::ivec2 size, uint32_t flags);

  SDL_Window* window = nullptr;
  void* context = nullptr;
};
