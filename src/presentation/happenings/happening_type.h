/*
 * Tells the kinds of happening apart by a 32-bit number, from 0 for Cat to 6 for Car.
 */
#pragma once

#include <cstdint>

enum class HappeningType : int32_t { Cat, UFO, Shark, Fog, Rockfall, RedSea, Car };
