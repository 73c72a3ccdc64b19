#pragma once

// What a strike on the cliff sounds and looks like, for the animated body and the ragdoll alike.

#include <string_view>

#include "engine/scene/handle.h"

class JumpHumanFlickJumpController;
struct Contact;

bool IsCliffStrike(const Contact& contact);

/// The thud, which ends the wind of `jumper`'s fall, a vibration, and dust from the rock.
void PlayCliffStrike(const Contact& contact, Handle<JumpHumanFlickJumpController> jumper);

/// Shakes the screen, unless the attempt is already decided.
void PlayCliffStrikeOnScreen(std::string_view label);
