/*
 * Paints six textures by formula, one call per texel, with the shape held in the alpha. Each
 * public function gives a name, a size and a lambda to one helper, which shares the picture under
 * that name. The shapes are eased thresholds on the distance from the centre, and noise with fixed
 * seeds roughens three of them.
 */
#include "content/world/sprites.h"

#include "engine/assets/assets.h"
#include "engine/render/modelling/noise.h"

namespace {

/// `paint` is given points in -1..1, with y up.
SharedTexture Drawn(std::string_view name, int texels, Color (*paint)(Vec2)) {
  return Assets::Shared<const Texture>(name, [=] {
    return Texture::Generate(glm::ivec2(texels), [paint](Vec2 uv) { return paint((uv - 0.5f) * Vec2(2, -2)); });
  });
}

/// 0 at `from` and 1 at `to`, eased.
float Edge(float from, float to, float value) { return SmoothStep(InverseLerp(from, to, value)); }

float NoiseAt(Vec2 point, uint32_t seed) { return Noise(Vec3(point, 0), seed); }

}  // namespace

SharedTexture GlowSprite() {
  // Runs backwards, so alpha is 1 at the centre and reaches 0 at radius 0.95, inside the border at
  // 1.
  return Drawn("Glow", 32, [](Vec2 p) { return kWhite.WithAlpha(Edge(0.95f, 0, Length(p))); });
}

SharedTexture DropSprite() {
  return Drawn("Drop", 32, [](Vec2 p) {
    const Color shaded = Lerp(kWhite, Color{0.8f, 0.9f, 0.96f}, Edge(0.6f, 1.3f, Distance(p, {-0.3f, 0.35f})));
    return shaded.WithAlpha(Edge(0.95f, 0.8f, Length(p)));
  });
}

SharedTexture BubbleSprite() {
  return Drawn("Bubble", 64, [](Vec2 p) {
    const float skin = 0.1f + 0.75f * Edge(0.62f, 0.92f, Length(p));
    const float highlight = Edge(0.22f, 0.13f, Distance(p, {-0.33f, 0.38f}));
    return kWhite.WithAlpha(std::max(skin, highlight) * Edge(0.97f, 0.9f, Length(p)));
  });
}

SharedTexture PuffSprite() {
  return Drawn("Puff", 64, [](Vec2 p) {
    const float billow = NoiseAt(p * 2.6f, 4);
    // Without noise the puff is solid out to 0.45 and gone by 0.82. A positive billow pushes that
    // rim outward.
    const float body = Edge(0.82f, 0.45f, Length(p) - 0.15f * billow);
    return kWhite.Shaded(0.93f + 0.07f * billow).WithAlpha(body);
  });
}

SharedTexture RingSprite() {
  return Drawn("Ring", 128, [](Vec2 p) {
    // Sampling by direction alone makes the wobble constant along each ray and lets it close
    // without a seam.
    const float radius = Length(p) + 0.015f * NoiseAt(Normalized(p) * 4.0f, 1);
    const float inner = 0.88f + 0.03f * NoiseAt(Normalized(p) * 3.0f, 2);
    const float wake = 0.3f * Edge(0.55f, 0.9f, radius);
    return kWhite.WithAlpha(std::max(Edge(inner - 0.03f, inner, radius), wake) * Edge(0.97f, 0.945f, radius));
  });
}

SharedTexture FoamSprite() {
  return Drawn("Foam", 128, [](Vec2 p) {
    const float thickness = Edge(0.9f, 0.1f, Length(p) + 0.08f * NoiseAt(p * 3.0f, 3));
    // Near 0 wherever either noise changes sign, which happens along thin winding lines. Those
    // lines become the lace, wide at the centre and vanishing as thickness reaches 0.
    const float fromLace = std::min(std::abs(NoiseAt(p * 5.0f, 5)), std::abs(NoiseAt(p * 7.0f + 0.5f, 6)));
    return kWhite.WithAlpha(Edge(0, 0.07f, thickness * 0.42f - fromLace));
  });
}
