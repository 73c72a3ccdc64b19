/*
 * Keeps each raycaster in the current interface's list while it is enabled.
 */
#include "engine/ui/pointer_receiver.h"

#include "engine/ui/ui.h"

void Raycaster::OnEnable() { Ui::Current().raycasters.emplace_back(this); }

void Raycaster::OnDisable() { std::erase(Ui::Current().raycasters, Handle<Raycaster>(this)); }
