#include "content/world/wave_texture.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"

namespace {

constexpr int kTexels = 256;
constexpr int kNetCells = 13;
constexpr float kWindHeading = -30;

/// A sum of sines, each of which fits the tile a whole number of times.
class Swell {
 public:
  /// Each wave has between `fewest` and `most` crests to the tile, and runs within `fan` degrees of the wind.
  Swell(uint64_t seed, int count, float fewest, float most, float fan) {
    RandomStream random(seed);
    for (int i = 0; i < count; ++i) {
      const float crests = fewest * std::pow(most / fewest, Progress(i, count - 1));
      const float heading = (kWindHeading + random.Range(-fan, fan)) * kDegToRad;
      const Vec2 frequency = glm::round(crests * Vec2(std::sin(heading), std::cos(heading)));
      const float strength = std::pow(fewest / crests, 0.6f);
      waves.push_back({Table(frequency.x, random.Value(), strength), Table(frequency.y, 0, 1)});
      deviation = std::hypot(deviation, strength);
    }
  }

  /// The height and the slope along the wind, each mostly within -1..1.
  Vec2 At(glm::ivec2 texel) const {
    Vec2 sum;
    for (const Wave& wave : waves) {
      const Vec2 a = wave.alongX[texel.x];
      const Vec2 b = wave.alongY[texel.y];
      sum += Vec2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x);
    }
    return sum / (2 * deviation);
  }

 private:
  /// A wave's cosine and sine at a texel follow from those of its column and its row.
  struct Wave {
    std::vector<Vec2> alongX;
    std::vector<Vec2> alongY;
  };

  static std::vector<Vec2> Table(float crests, float phase, float strength) {
    std::vector<Vec2> table;
    for (int texel = 0; texel < kTexels; ++texel) {
      const float angle = kTau * (crests * static_cast<float>(texel) / kTexels + phase);
      table.push_back(strength * Vec2(std::cos(angle), std::sin(angle)));
    }
    return table;
  }

  std::vector<Wave> waves;
  float deviation = 0;
};

/// A net of rounded cells around scattered points.
class Net {
 public:
  Net() {
    RandomStream random(5);
    for (Vec2& offset : offsets) offset = 0.5f + 0.5f * random.InsideUnitDisc();
  }

  /// 0 on the net's lines, rising to about 1 inside its cells.
  float At(Vec2 uv) const {
    const Vec2 point = glm::fract(uv) * float{kNetCells};
    std::array<float, 9> distances;
    for (int i = 0; i < 9; ++i) {
      const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(i % 3 - 1, i / 3 - 1);
      const glm::ivec2 wrapped = (cell + kNetCells) % kNetCells;
      distances[i] = Distance(point, Vec2(cell) + offsets[wrapped.y * kNetCells + wrapped.x]);
    }
    std::ranges::partial_sort(distances, distances.begin() + 3);
    const float toLine = distances[1] - distances[0];
    const float toNextLine = distances[2] - distances[0];
    return 1.5f * toLine * toNextLine / (toLine + toNextLine + 1e-4f) + 0.55f * (0.75f - distances[0]);
  }

 private:
  std::array<Vec2, size_t{kNetCells} * kNetCells> offsets;
};

}  // namespace

SharedTexture WaveTexture() {
  return Assets::Shared<const Texture>("Waves", [] {
    const Swell waves(1, 28, 3, 22, 50);
    const Swell swirl(2, 14, 2, 12, 180);
    const Swell ripples(3, 20, 16, 44, 55);
    const Net net;
    const auto paint = [&](Vec2 uv) {
      const glm::ivec2 texel = uv * float{kTexels};
      const Vec2 bend = swirl.At(texel);
      return Color{0.5f + 0.5f * waves.At(texel).y, 0.5f + 0.5f * bend.x, net.At(uv + bend * 0.02f),
                   0.5f + 0.5f * ripples.At(texel).y};
    };
    return Texture::Generate(glm::ivec2(kTexels), paint, {.repeats = true, .hasMipmaps = true}, Texture::Format::Data);
  });
}
