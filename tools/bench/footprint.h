#pragma once

// What a launch takes besides its frames. Each of these needs a process that has done nothing else.

#include <chrono>

/// Prints how long after `processStart` the first picture was finished, and the first that shows the level.
void MeasureLaunch(int level, std::chrono::steady_clock::time_point processStart);

/// Plays from the first level on, and prints the most memory that was ever resident by levels 40 and 400.
void MeasureMemory();
