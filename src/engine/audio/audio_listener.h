#pragma once

#include "engine/scene/component.h"

/// Marks the object that the player hears from. Sounds have no place in the world, so it only says which camera leads.
class AudioListener : public Component {};
