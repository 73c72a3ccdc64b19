/*
 * Builds the desktop host and the engine that runs on it, launches the game and hands control to
 * the engine's loop, while a LaunchError thrown along the way becomes a message on stderr and a
 * failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "content/game.h"
#include "engine/engine.h"
#include "engine/platform/desktop_host.h"

constexpr float kIconScale = 0.5f;  // 128 pixels.

int main() {
  try {
    DesktopHost host;
    Engine engine(host);
    if (const std::optional<Bitmap> icon = Bitmap::Load("icon.svg", kIconScale)) host.SetIcon(*icon);
    LaunchGame();
    engine.Run();
    return EXIT_SUCCESS;
  } catch (const LaunchError& error) {
    fmt::print(stderr, "Stone's Throw cannot start: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
