/*
 * Holds one 64-bit state, which three xor-shifts advance before each draw reads it as a number.
 * The state must not be 0.
 */
#include "services/statistics/rand64.h"

#include <chrono>
#include <vector>

#include "engine/core/log.h"
#include "services/calendar_ticks.h"

namespace Tavix::Statistics {

namespace {

uint64_t ClockTicks() {
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

Rand64::Rand64(uint64_t seed) : x(seed != 0 ? seed : ClockTicks()) {}

void Rand64::Update() {
  // Each of these steps can be undone, so a state other than 0 never becomes 0.
  x ^= x >> 21;
  x ^= x << 35;
  x ^= x >> 4;
}

double Rand64::NextDouble() {
  Update();
  // The highest states would round up to 1.
  return std::min(static_cast<double>(x - 1) * 0x1p-64, 1 - 0x1p-53);
}

void Rand64::Test() {
  constexpr int kDraws = 100'000;
  std::vector<bool> isFilled(kDraws);
  double sum = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    const double value = NextDouble();
    sum += value;
    isFilled[static_cast<size_t>(value * kDraws)] = true;
  }
  // Even draws average about 0.5 and fill some 63,200 slots, since a share of 1/e stays empty.
  Log::Info("Average: {} filled={}", sum / kDraws, std::count(isFilled.begin(), isFilled.end(), true));
}

}  // namespace Tavix::Statistics
