#pragma once

#include "content/screens/screens.h"

/// The level, the header's counters, the switches and the buttons that open the economy's screens.
HudHeader BuildHud(SceneObject& canvas, UIManager& ui);
