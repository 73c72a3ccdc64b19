/*
 * Sums up to kWaveCount waves of the same shape, each with its own heading, into the shift of a
 * water point at the present time.
 */
#include "presentation/decoration/gerstner_wave_displacement.h"

#include "engine/core/time.h"

Vec3 GerstnerWaveDisplacement::GetWaveDisplacement(Vec3 position, float steepness, float wavelength, float speed,
                                                   std::span<const float> directions) {
  Vec3 sum;
  for (const float direction : directions.first(std::min(directions.size(), kWaveCount))) {
    sum += GerstnerWave(position, steepness, wavelength, speed, direction);
  }
  return sum;
}

Vec3 GerstnerWaveDisplacement::GerstnerWave(Vec3 position, float steepness, float wavelength, float speed,
                                            float direction) {
  if (wavelength == 0) return {};
  // 0.5 heads along +x; 0 and 1 both head along -x.
  const float angle = (2 * direction - 1) * kPi;
  const Vec3 heading{std::cos(angle), 0, std::sin(angle)};
  const float waveNumber = kTau / wavelength;
  // Whole wavelengths do not change the phase, so dropping them keeps the number small and precise
  // in a float.
  const auto travelled = static_cast<float>(std::fmod(speed * Time::Now(), wavelength));
  const float phase = waveNumber * (Dot(heading, position) - travelled);
  return (heading * std::cos(phase) + kUp * std::sin(phase)) * (steepness / waveNumber);
}
