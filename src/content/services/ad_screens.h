#pragma once

#include "engine/scene/scene_object.h"

namespace Tavix {
class LocalAdScreens;
}

/// What the ad stand-in shows: a poster of the game itself, a banner, and a sheet for its debug reports.
Tavix::LocalAdScreens& AddAdScreens(SceneObject& parent, int bannerOrder, int adOrder);
