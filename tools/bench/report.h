#pragma once

#include <span>
#include <string_view>

#include "bench/timed_host.h"

void PrintHeading();
/// One line under the heading.
void PrintScene(std::string_view name, std::span<const FrameCost> frames, std::span<const FrameCost> barePass);
