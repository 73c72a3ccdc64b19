#pragma once

/// Covers the first frames of a launch, in which the level's cliff and water are not in place yet, and softens the cut
/// from each result to the next attempt.
void AddCurtain();
