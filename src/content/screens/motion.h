#pragma once

#include <functional>

// Small movements that keep the screens alive. They run in real time, so that slow motion leaves them alone.

#include "engine/ui/builders.h"

/// Springs the object up from nothing each time it appears, `delay` seconds later.
void AddPopIn(UiParent target, float delay = 0);
/// Swells the object by `amount` of its size, once every `period` seconds.
void AddPulse(UiParent target, float amount, float period);
void AddSpin(UiParent target, float degreesPerSecond);

/// Calls `pose` with the real seconds since the object appeared, from that moment on and in every frame.
void AddMotion(UiParent target, std::function<void(SceneObject&, float seconds)> pose);
