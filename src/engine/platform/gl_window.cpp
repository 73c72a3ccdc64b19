#include "engine/platform/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/muted_terminal.h"

#ifdef __SANITIZE_ADDRESS__
/// Graphics drivers keep tables in their globals, which would count as leaks once the driver is unloaded. With every
/// library left in place, the leak check needs no exceptions.
extern "C" int dlclose(void*) noexcept { return 0; }

/// GCC 12 now and then misreads where a driver's thread-local storage lies, and the leak check then crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

constexpr const char* kNoDisplay = "No display was found: the game needs a graphical desktop.";

/// SDL falls back on drivers that show nothing; that is fine only when one was asked for.
bool ShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// As tall as sits comfortably on the desktop.
glm::ivec2 InitialWindowSize() {
  constexpr int kMaxHeight = 1396;
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return Viewport::Letterboxed({desktop.w, std::min(desktop.h * 92 / 100, kMaxHeight)}).size;
}

}  // namespace

GlWindow::GlWindow() {
  const MutedTerminal muted;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw LaunchError(kNoDisplay);
}

GlWindow::~GlWindow() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
}

std::unique_ptr<GlWindow> GlWindow::OnDesktop(const std::string& title) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  std::unique_ptr<GlWindow> made(new GlWindow);
  if (ShowsNothing()) throw LaunchError(kNoDisplay);
  made->Open(title, InitialWindowSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(made->window, Screen::kWidth / 6, Screen::kHeight / 6);
  return made;
}

std::unique_ptr<GlWindow> GlWindow::Offscreen(glm::ivec2 size) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<GlWindow> made(new GlWindow);
  made->Open("", size, SDL_WINDOW_HIDDEN);
  return made;
}

void GlWindow::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The 3D picture has a back buffer of its own.

  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context)
    throw LaunchError(fmt::format("The game needs OpenGL ES 3.0, which is not available: {}", SDL_GetError()));
}

Viewport GlWindow::CurrentViewport() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  return Viewport::Letterboxed(pixels);
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window); }
