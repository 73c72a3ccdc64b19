#pragma once

#include "engine/scene/handle.h"

class Label;
class SceneObject;
class UIManager;

/// The parts of the HUD's header that the economy's managers write to.
struct HudHeader {
  Handle<Label> coins;
  Handle<Label> movieCoins;
  Handle<SceneObject> countdown;
  Handle<Label> countdownText;
};

/// Builds everything that is shown over the game in play, and sets the manager's references to it. Call it while the
/// scene loads.
HudHeader BuildScreens(UIManager& ui);
