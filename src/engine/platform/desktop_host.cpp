/*
 * Runs the game in a desktop window through SDL. The constructor opens the window and fills
 * `setup` from the user's environment and display. `AwaitFrame` then drives each frame: it waits
 * until the frame is due, drains SDL's events into `Input` and `status`, and returns the seconds
 * that have passed. Mouse and finger positions both go through `ToScreen`, so that the letterboxed
 * picture is measured alike for either.
 */
#include "engine/platform/desktop_host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>

#include <clocale>
#include <random>
#include <thread>
#include <utility>

#include "engine/assets/bitmap.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/input.h"

namespace {

using namespace std::chrono_literals;

// Scancodes name places on the keyboard, not letters, so W, A, S and D keep their shape on other
// layouts, such as AZERTY.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
};

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  // A string view must not be built from null, so an unset variable reads as empty.
  return value ? value : "";
}

std::filesystem::path UserDataFolder() {
  const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute; so it falls back on the home
  // folder just as a relative one does.
  return chosen.is_absolute() ? chosen : std::filesystem::path(Environment("HOME")) / ".local/share";
}

Device::Locale UserLocale() {
  Device::Locale locale;
  if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
    // Lets through codes such as "de", but not "C" or "POSIX", which name no language.
    if (preferred->language && SDL_strlen(preferred->language) <= 3 && preferred->language[0] != 'C') {
      locale.language = preferred->language;
      locale.region = preferred->country ? preferred->country : "";
    }
    // The list and its strings are one block, so they are freed together, and only after the
    // strings have been copied.
    SDL_free(preferred);
  }
  // A locale object of its own gives the user's number format without `setlocale`, which would
  // change number parsing and printing for the whole process.
  if (const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
    // The plain C locale has no grouping; it keeps the defaults.
    if (const std::string group = nl_langinfo_l(THOUSEP, numbers); !group.empty()) {
      locale.groupSeparator = group;
      locale.decimalSeparator = nl_langinfo_l(RADIXCHAR, numbers);
    }
    freelocale(numbers);
  }
  return locale;
}

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // An interface without an address has a null `ifa_addr`.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Comparing both flags at once asks for an interface that is running and is not the loopback.
    found =
        (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

DesktopHost::DesktopHost(const std::string& folderName) : window(GlWindow::OnDesktop(Device::ProductName())) {
  // Zero means that the driver accepted the setting. The call needs a current GL context, which
  // `window` has already made.
  waitsForDisplay = SDL_GL_SetSwapInterval(1) == 0;
  setup.dataFolder = UserDataFolder() / folderName;
  setup.seed = std::random_device()();
  setup.soundOutput = SoundOutput::Speakers;
  setup.locale = UserLocale();
  if (SDL_DisplayMode mode; SDL_GetWindowDisplayMode(window->Native(), &mode) == 0 && mode.refresh_rate > 0) {
    setup.refreshRate = {mode.refresh_rate, 1};
  }
}

DesktopHost::~DesktopHost() = default;

void DesktopHost::SetIcon(const Bitmap& icon) {
  // The surface borrows the pixels, four bytes each, and SDL copies them for the icon; so `icon`
  // need not outlive this call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window->Native(), surface);
  SDL_FreeSurface(surface);
}

float DesktopHost::AwaitFrame(Input& input) {
  if (status.isPaused) {
    // With no event to fill, this only waits and leaves the event queued for the loop below. The
    // limit lets a paused game still turn over about four times a second.
    SDL_WaitEventTimeout(nullptr, 250);
    lastFrame.reset();  // The time away is no part of any frame.
  } else {
    SleepUntilFrameIsDue();
  }
  if (Input::IsPointerLocked() != static_cast<bool>(SDL_GetRelativeMouseMode())) {
    SDL_SetRelativeMouseMode(Input::IsPointerLocked() ? SDL_TRUE : SDL_FALSE);
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, input);

  const Clock::time_point now = Clock::now();
  const std::optional<Clock::time_point> previous = std::exchange(lastFrame, now);
  // With no earlier frame to measure from, one display period is assumed: 1/60 s at 60 Hz.
  return previous ? std::chrono::duration<float>(now - *previous).count()
                  : static_cast<float>(1 / setup.refreshRate.Hertz());
}

void DesktopHost::SleepUntilFrameIsDue() {
  const double displayRate = setup.refreshRate.Hertz();
  // A target of zero or less means the display's own rate, and a higher target is cut down to it.
  double rate = Screen::TargetFrameRate() > 0 ? std::min<double>(Screen::TargetFrameRate(), displayRate) : displayRate;
  // Where presenting waits for the display, that sets the pace, and this is only a limit for drivers that merely say
  // so.
  if (waitsForDisplay && rate == displayRate) rate *= 1.01;

  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
  // Counting from the last due time keeps small delays from adding up: with a period of 16 ms, a
  // frame due at 100 is followed by 116 even if it woke at 101. If it is already 150, the count
  // restarts there instead of rushing through the missed frames.
  frameDue = std::max(frameDue + period, Clock::now());
  std::this_thread::sleep_until(frameDue);
}

void DesktopHost::Dispatch(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:  // Closing the window, SIGINT and SIGTERM.
      status.wantsQuit = true;
      break;
    case SDL_APP_LOWMEMORY:
      status.isLowOnMemory = true;
      break;
    case SDL_WINDOWEVENT:
      DispatchWindowEvent(event.window.event, input);
      break;
    case SDL_MOUSEMOTION:
      input.OnPointerMove(Pointer::kMouse, MouseToScreen(event.motion.x, event.motion.y));
      // SDL counts y downward, so it is turned to match the upward y of `ToScreen`.
      input.OnMouseMotion({event.motion.xrel, -event.motion.yrel});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_RIGHT) input.OnKey(Key::MouseRight, down);
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // The left button is both a key and a pointer; the right one is only a key.
      input.OnKey(Key::MouseLeft, down);
      const Vec2 position = MouseToScreen(event.button.x, event.button.y);
      down ? input.OnPointerDown(Pointer::kMouse, position) : input.OnPointerUp(Pointer::kMouse, position);
      break;
    }
    case SDL_MOUSEWHEEL:
      input.OnWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      DispatchFinger(event, input);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      for (const auto& [code, key] : kKeys) {
        if (code == event.key.keysym.scancode) input.OnKey(key, event.type == SDL_KEYDOWN);
      }
      break;
    default:
      break;
  }
}

void DesktopHost::DispatchWindowEvent(int kind, Input& input) {
  if (kind == SDL_WINDOWEVENT_MINIMIZED) status.isPaused = true;
  if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) status.isPaused = false;
  if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) status.hasFocus = true;
  if (kind == SDL_WINDOWEVENT_FOCUS_LOST) status.hasFocus = false;
  // The releases may now go to another window, so everything held is let go here, or it would seem
  // held for good. A finger that is still down is ignored until it is pressed anew.
  if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
    input.ReleaseAll();
    fingers.clear();
  }
}

void DesktopHost::DispatchFinger(const SDL_Event& event, Input& input) {
  // A touchpad reports fingers too, but it already moves the mouse.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  auto finger = std::ranges::find(fingers, std::optional<int64_t>(event.tfinger.fingerId));
  // A new finger takes the first free slot. If 70 and 71 hold slots 0 and 1 and 70 lifts, the next
  // finger becomes 0 while 71 stays 1; this is why slots are emptied and not erased.
  if (finger == fingers.end() && event.type == SDL_FINGERDOWN) {
    finger = std::ranges::find(fingers, std::optional<int64_t>());
    if (finger == fingers.end()) finger = fingers.emplace(fingers.end());
    *finger = event.tfinger.fingerId;
  }
  // A move or lift of a finger whose press was not recorded has no number to go by.
  if (finger == fingers.end()) return;

  const auto id = static_cast<int>(finger - fingers.begin());
  const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
  if (event.type == SDL_FINGERDOWN) input.OnPointerDown(id, position);
  if (event.type == SDL_FINGERMOTION) input.OnPointerMove(id, position);
  if (event.type == SDL_FINGERUP) {
    input.OnPointerUp(id, position);
    finger->reset();
  }
}

/// From shares of the window, measured from its top left.
Vec2 DesktopHost::ToScreen(Vec2 shareOfWindow) const {
  // The y is flipped to count from the bottom, then the bars are taken off. In a window 1000 wide
  // with a picture 500 wide at 250, share 0.5 is pixel 500, and (500 - 250) / 500 is the middle of
  // the screen. A point on the bars falls outside the screen's range.
  const Viewport viewport = window->CurrentViewport();
  const Vec2 pixel = Vec2(shareOfWindow.x, 1 - shareOfWindow.y) * Vec2(viewport.windowSize);
  return (pixel - Vec2(viewport.origin)) / Vec2(viewport.size) * Screen::Size();
}

Vec2 DesktopHost::MouseToScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window->Native(), &size.x, &size.y);
  // Mouse and window size are in the same units, which on a dense display may be larger than
  // pixels, so only their ratio is used. The half aims at the middle of the unit: x 0 of 100 gives
  // 0.005.
  return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

Viewport DesktopHost::BeginDrawing() { return window->CurrentViewport(); }

void DesktopHost::Present() { window->Swap(); }

Device::TimePoint DesktopHost::UtcNow() const {
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds DesktopHost::UtcOffset(Device::TimePoint at) const {
  // Flooring, unlike truncation, also rounds times before 1970 downward.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

// A running network interface is taken as a connection, with no server asked. The answer is kept
// for two seconds, so that frequent calls do not list the interfaces each time.
bool DesktopHost::IsInternetReachable() const {
  if (Clock::now() >= reachabilityExpires) {
    wasReachable = HasNetworkInterface();
    reachabilityExpires = Clock::now() + 2s;
  }
  return wasReachable;
}
