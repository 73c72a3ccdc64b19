#pragma once

/// Covers the first frames of a launch, in which the level's cliff and water are not in place yet.
void AddLaunchCurtain();
