#pragma once

#include <vector>

#include "bench/timed_host.h"

/// Frames that only copy a filtered texture over the whole window: a yardstick for the machine as it is just now.
std::vector<FrameCost> TimeBarePass(TimedHost& host);
