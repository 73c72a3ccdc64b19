/*
 * Hashes integer cells into repeatable values, which Scatter returns as they are, Noise blends
 * across the eight corners of a unit cell, and FractalNoise sums at doubling detail.
 */
#include "engine/render/modelling/noise.h"

namespace {

float Hash(glm::ivec3 cell, uint32_t seed) {
  const glm::uvec3 bits(cell);
  uint32_t h = bits.x * 0x8DA6B343U + bits.y * 0xD8163841U + bits.z * 0xCB1AB31FU + (seed + 1) * 0x9E3779B9U;
  h = (h ^ (h >> 16)) * 0x7FEB352DU;
  h = (h ^ (h >> 15)) * 0x846CA68BU;
  // Keeps 24 bits, which a float holds exactly: 0 gives -1 and 2^23 gives 0.
  return static_cast<float>(h >> 8) / (1 << 23) - 1;
}

}  // namespace

float Scatter(Vec3 point, uint32_t seed) { return Hash(glm::round(point * 1000.0f), seed); }

float Noise(Vec3 point, uint32_t seed) {
  const glm::ivec3 cell = glm::floor(point);
  const Vec3 t = glm::smoothstep(0.0f, 1.0f, point - Vec3(cell));
  const auto alongX = [&](int y, int z) {
    return Lerp(Hash(cell + glm::ivec3(0, y, z), seed), Hash(cell + glm::ivec3(1, y, z), seed), t.x);
  };
  return Lerp(Lerp(alongX(0, 0), alongX(1, 0), t.y), Lerp(alongX(0, 1), alongX(1, 1), t.y), t.z);
}

float FractalNoise(Vec3 point, int octaves, uint32_t seed) {
  float sum = 0;
  float totalWeight = 0;
  float weight = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * Noise(point / weight, seed + octave);
    totalWeight += weight;
    weight /= 2;
  }
  // Three octaves weigh 1 + 0.5 + 0.25, so dividing by 1.75 restores the range; zero octaves give
  // 0.
  return totalWeight > 0 ? sum / totalWeight : 0;
}
