#include "engine/engine.h"

#include <utility>

#include "engine/animation/animation.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/background.h"
#include "engine/core/per_launch.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/log_file.h"
#include "engine/platform/process_memory.h"
#include "engine/platform/store.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace {

constexpr int kFramesBetweenReleases = 60;  ///< The driver does not tell when it has compiled or freed something.

/// Beside the program in a build folder; under share/ once installed.
std::filesystem::path FindAssetFolder() {
  const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  for (const char* place : {"assets", "../share/stones-throw"}) {
    if (std::filesystem::is_directory(programFolder / place)) return std::filesystem::canonical(programFolder / place);
  }
  throw LaunchError(fmt::format("The game's assets were not found near {}.", programFolder.string()));
}

}  // namespace

/// In the order of their start. The scene comes last, so that components can use everything until they are destroyed.
struct Engine::Systems {
  const Host::Setup& setup;

  LogFile logFile{setup.dataFolder / "game.log", setup.logsToTerminal};
  Store store{setup.dataFolder / "save.db"};
  Time time;
  Random random{setup.seed};
  Screen screen;
  Input input;
  Http http;
  Audio audio{setup.soundOutput, setup.isRepeatable};
  Assets assets{FindAssetFolder()};
  Background background{setup.isRepeatable};
  Ui ui;
  Overlay overlay;
  std::optional<Graphics> graphics;  ///< Made for the first picture, so that play without one needs no GL.
  Physics physics;
  Animation animation;
  Scene scene;
};

Engine::Engine(Host& runOn) : host(runOn) {
  ProcessMemory::ReuseFreed();
  ++LaunchCounter::value;
  host.status = {};
  std::error_code ignored;  // Without the folder the game still plays, and the store says that it cannot save.
  std::filesystem::create_directories(host.setup.dataFolder, ignored);
  systems.reset(new Systems{host.setup});
}

Engine::~Engine() { systems->scene.Clear(); }

void Engine::Run() {
  while (!host.status.wantsQuit) RunFrame();
}

void Engine::RunFrame() {
  Systems& s = *systems;
  const float realSeconds = host.AwaitFrame(s.input);
  FollowHostStatus();
  if (isPaused) return;

  s.time.BeginFrame(realSeconds);
  s.audio.Advance(realSeconds);
  s.background.Collect();
  s.http.Poll();
  Log::DeliverQueued();

  s.input.BeginFrame();
  s.ui.RoutePointers();
  s.scene.RunPendingStarts();
  s.physics.CatchUp();
  s.scene.RunFrameCallbacks();
  s.scene.Routines().ResumeDue();
  s.animation.Advance(Time::Delta());
  s.scene.RunAfterFrameCallbacks();
  if (host.DrawsEveryFrame()) {
    const Viewport viewport = Draw();
    host.Present();
    if (!std::exchange(hasRehearsed, true)) Rehearse(viewport);
  }
  s.scene.Routines().ResumeEndOfFrame();
  s.scene.FinishFrame();
  if (Time::FrameCount() % kFramesBetweenReleases == 0) {
    ProcessMemory::ReturnFreed();
    if (s.graphics) ReleaseShaderCompiler();
  }
}

void Engine::FollowHostStatus() {
  Host::Status& status = host.status;
  if (std::exchange(hasFocus, status.hasFocus) != status.hasFocus) systems->scene.SendFocus(hasFocus);
  if (std::exchange(status.isLowOnMemory, false)) systems->scene.SendLowMemory();
  if (std::exchange(isPaused, status.isPaused) != status.isPaused) {
    systems->audio.SetPaused(isPaused);
    systems->scene.SendPause(isPaused);
    if (isPaused) Store::Save();
  }
}

Viewport Engine::Draw() {
  Systems& s = *systems;
  const Viewport viewport = host.BeginDrawing();
  if (!s.graphics) {
    s.graphics.emplace();
    // Starting the driver ran much of its shader compiler's code once, and the first shaders need little of it.
    ProcessMemory::ReleaseLaunchCode();
  }
  s.overlay.Begin(static_cast<float>(viewport.size.x) / Screen::kWidth);
  s.ui.Draw(s.overlay);
  s.graphics->Draw(viewport, s.overlay);
  return viewport;
}

/// Right after the first picture, while the game is still loading, a long frame goes unnoticed.
void Engine::Rehearse(const Viewport& viewport) {
  systems->ui.Rehearse(systems->overlay.PixelScale());
  systems->graphics->Rehearse(viewport);
  ReleaseShaderCompiler();
  ProcessMemory::ReleaseLaunchCode();
}

/// Every common shader is compiled by the first picture, so what compiles them is seldom wanted again.
void Engine::ReleaseShaderCompiler() {
  systems->graphics->ReleaseShaderCompiler();
  ProcessMemory::ReleaseShaderCompiler();
}

Bitmap Engine::Screenshot() {
  const Viewport viewport = Draw();
  return systems->graphics->ReadPicture(viewport);
}
