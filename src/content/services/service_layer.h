#pragma once

#include "engine/scene/handle.h"

namespace Tavix::HyperCasual {
class CpiTestKit;
class SystemService;
}  // namespace Tavix::HyperCasual

/// The height of the banner along the bottom of the screen, in screen pixels. Keep buttons above it.
inline constexpr float kBannerHeight = 132;

/// What `GameManager` is wired to.
struct ServiceLayer {
  Handle<Tavix::HyperCasual::SystemService> systemService;
  Handle<Tavix::HyperCasual::CpiTestKit> cpiTestKit;
};

/// Registers the service layer's templates and the game's ad keys, connects the local stand-in for each outside service
/// that is not connected yet, and makes the layer's scene objects. Call it before making the object of `GameManager`.
ServiceLayer BuildServiceLayer();
