// Tunes the rendering quality to the frame rate that the device reaches.

#include <array>

#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/render/quality_preset.h"
#include "services/hypercasual/system_service.h"

namespace Tavix::HyperCasual {
namespace {

// A factor, not an amount: one step down from 400 dpi leads to about 363.6.
constexpr float kDpiStep = 1.1f;
constexpr int kMaxMsaa = 4;

using Presets = std::vector<std::shared_ptr<QualityPreset>>;

/// The first preset with the smallest shadow map that exceeds the picture's longer side; -1 when none does.
int IndexOfFittingPreset(const Presets& presets, float longerSide) {
  int best = -1;
  for (int i = 0; i < std::ssize(presets); ++i) {
    const int size = presets[i]->shadowMapResolution;
    // A map must be strictly larger than the side. With sizes 1024, 2048 and 4096, a side of 1920
    // takes 2048, but a side of 2048 takes 4096. Of two equal sizes the earlier one stays.
    if (static_cast<float>(size) > longerSide && (best < 0 || size < presets[best]->shadowMapResolution)) best = i;
  }
  return best;
}

std::shared_ptr<QualityPreset> LargestPreset(const Presets& presets) {
  // The list must not be empty, since the result of the search is dereferenced; ApplyResolution
  // throws before it gets here with an empty one.
  return *std::ranges::max_element(presets, {}, &QualityPreset::shadowMapResolution);
}

struct Candidate {
  RenderQuality quality;
  float fps = 0;  ///< Predicted.
  float score = 0;
  double probability = 0;
};
using Candidates = std::array<Candidate, 3>;  ///< One step lower, the current one, one step higher.

/// Shares the chances out by score to the given power; evenly where nothing scores.
void AssignProbabilities(std::span<Candidate> allowed, double power) {
  // Relative to the best score, because a low frame rate to a high power would vanish for all three alike.
  const double best = std::ranges::max(allowed, {}, &Candidate::score).score;
  // A high power makes small gaps count. At 64, a score of 0.99 of the best weighs about 0.53, and
  // one of 0.9 only about 0.001. With two candidates at 1 and 0.99, the chances are about 66 and
  // 34 percent.
  const auto weightOf = [=](const Candidate& candidate) {
    return best > 0 ? std::pow(candidate.score / best, power) : 1;
  };
  double total = 0;
  for (const Candidate& candidate : allowed) total += weightOf(candidate);
  for (Candidate& candidate : allowed) candidate.probability = weightOf(candidate) / total;
}

RenderQuality Draw(std::span<const Candidate> allowed) {
  // Walks through the chances until the drawn number is used up. With 0.2, 0.5 and 0.3, a draw of
  // 0.6 leaves 0.4 after the first and falls below zero at the second, which is taken.
  double draw = Random::Value();
  for (const Candidate& candidate : allowed) {
    draw -= candidate.probability;
    if (draw < 0) return candidate.quality;
  }
  // The rounded chances may add up to slightly less than 1, so a draw close to 1 can get past all
  // of them.
  return allowed.back().quality;
}

void LogCandidates(const Candidates& candidates, float measuredFps) {
  const auto& [lower, current, higher] = candidates;
  Log::Info("\tL: {} {} S={} P={}", lower.fps, lower.quality.dpi, lower.score, lower.probability);
  // Shows the measured frame rate, while the score beside it comes from the rate capped at the
  // display's. A higher step that was not allowed is logged with a probability of 0.
  Log::Info("\tC: {} {}  S={} P={}", measuredFps, current.quality.dpi, current.score, current.probability);
  Log::Info("\tH: {} {} S={} P={}", higher.fps, higher.quality.dpi, higher.score, higher.probability);
}

}  // namespace

// Applying

void SystemService::MeasureScreen() {
  physicalWidth = Screen::kWidth;
  physicalHeight = Screen::kHeight;
  // Later a divisor in the scale and in the score, so a density of 0 from the platform has to be
  // replaced.
  physicalDpi = Screen::Dpi() > 0 ? Screen::Dpi() : resolutionSettings.defaultUrpDpi;
}

RenderQuality SystemService::SavedQuality() const {
  return {saveData->urpDpi, saveData->msaa, saveData->shadowCascadeEnabled};
}

void SystemService::RestoreResolution() {
  const float dpi = ApplyResolution(SavedQuality());
  // The density in use can differ from the stored one, for example after the minimum size took
  // effect. The record then follows the screen.
  if (std::exchange(saveData->urpDpi, dpi) != dpi) Save();
}

float SystemService::ApplyResolution(RenderQuality quality) {
  // In doubles, so that a side that should be exactly the minimum is not rounded up past it.
  const double shorterSide = std::min(physicalWidth, physicalHeight);
  const double longerSide = std::max(physicalWidth, physicalHeight);
  // The minimum size wins over the wanted density. On a screen of 1080x1920 at 400 dpi, 200 dpi
  // gives 0.5, above the minimum of 480 / 1080 = 0.444. For 100 dpi the scale would be 0.25, so
  // 0.444 is used and about 178 dpi is returned.
  const double scale = std::max(double{quality.dpi} / physicalDpi, resolutionSettings.minVmin / shorterSide);
  const double finalScale = std::min(scale, 1.0);
  const auto renderedLongerSide = static_cast<float>(scale * longerSide);

  const Presets& presets = resolutionSettings.urpAssets;
  if (presets.empty()) throw std::runtime_error(fmt::format("解像度がありえない: {}", renderedLongerSide));
  const int index = IndexOfFittingPreset(presets, renderedLongerSide);
  const std::shared_ptr<QualityPreset> preset = index >= 0 ? presets[index] : LargestPreset(presets);
  // Sample counts other than 2 and 4 fall back to 1. The presets are shared objects that keep old
  // values, so all of these fields are written before the preset becomes active.
  preset->msaaSamples = quality.msaa == 2 || quality.msaa == 4 ? quality.msaa : 1;
  preset->shadowCascades = quality.shadowCascadeEnabled ? 2 : 1;
  preset->shadowDistance = ShadowDistance(quality.shadowCascadeEnabled);
  preset->renderScale = 1;
  QualityPreset::Activate(preset);

  const auto scaled = [finalScale](int side) {
    // The small deduction absorbs rounding noise: a side of 480.0000001 would otherwise become 481
    // and then 484. Real fractions still go up, so 853.33 becomes 854 and then 856.
    return RoundUp4(static_cast<int>(std::ceil(finalScale * side - 1e-3)));
  };
  const int width = scaled(physicalWidth);
  const int height = scaled(physicalHeight);
  Screen::SetResolution(width, height);
  Log::Info("SetReso: {}x{} physicalDpi={} settingDpi={} {}x{} scale={} shadow={} msaa={} index={} cascadeS={}", width,
            height, physicalDpi, quality.dpi, physicalWidth, physicalHeight, static_cast<float>(finalScale),
            preset->shadowMapResolution, preset->msaaSamples, index, quality.shadowCascadeEnabled);
  // Derived from the scale before the sides are rounded to multiples of 4, so that rounding does
  // not creep into the stored density.
  return static_cast<float>(physicalDpi * finalScale);
}

void SystemService::TryApplyResolution(RenderQuality quality, float fps) {
  const RenderQuality old = SavedQuality();
  if (quality == old) return;
  // Stores the density that took effect, not the one asked for. At the minimum size, repeated
  // steps down therefore cannot drive the record lower and lower.
  saveData->urpDpi = ApplyResolution(quality);
  saveData->msaa = quality.msaa;
  saveData->shadowCascadeEnabled = quality.shadowCascadeEnabled;
  Log::Info("TryApplyResolution: fps={0:.2f} dpi: {1} -> {2} aa: {3} -> {4} shadow: {5} -> {6}", fps, old.dpi,
            saveData->urpDpi, old.msaa, quality.msaa, old.shadowCascadeEnabled, quality.shadowCascadeEnabled);
  Save();
}

float SystemService::ShadowDistance(bool cascaded) const {
  return shadowDistanceOverride > 0 ? shadowDistanceOverride : resolutionSettings.GetShadowDistance(cascaded);
}

void SystemService::SetShadowDistanceOverride(float value) {
  shadowDistanceOverride = value;
  UpdateShadowDistance();
}

void SystemService::UpdateShadowDistance() {
  // The distance is otherwise set only when a resolution is applied, so a changed override has to
  // be written to the active preset here.
  if (const auto& preset = QualityPreset::Active()) preset->shadowDistance = ShadowDistance(ShadowCascaded());
}

// Choosing

RenderQuality SystemService::DownResolution(RenderQuality quality) const {
  // Gives things up in the reverse order of UpResolution: cascades, then samples, then density.
  // From 400 dpi with 4 samples and cascades, the steps are no cascades, 2 samples, 1 sample and
  // 363.6 dpi. There is no lower limit here; ApplyResolution keeps the minimum size.
  if (quality.shadowCascadeEnabled) {
    quality.shadowCascadeEnabled = false;
  } else if (quality.msaa > 1) {
    quality.msaa /= 2;
  } else {
    quality.dpi /= kDpiStep;
  }
  return quality;
}

RenderQuality SystemService::UpResolution(RenderQuality quality) const {
  if (quality.dpi < physicalDpi) {
    // The last step is cut short at the screen's own density: 380 dpi on a 400 dpi screen goes to
    // 400, not 418.
    quality.dpi = std::min(quality.dpi * kDpiStep, physicalDpi);
  } else if (quality.msaa < kMaxMsaa) {
    quality.msaa = std::max(quality.msaa, 1) * 2;
  } else if (resolutionSettings.shadowCascadeEnabled) {
    // At the top the quality comes back unchanged, which TryChangeResolution takes as a sign that
    // there is no higher step.
    quality.shadowCascadeEnabled = true;
  }
  return quality;
}

float SystemService::CalcDpiScore(RenderQuality quality) const {
  // With a power of 0.125, 4 samples count about 1.19 times as much as one, so 400 dpi scores
  // about 476. A count of 0 scores 0, which LearnFpsSlope relies on for its first measurement.
  const float samples = std::pow(static_cast<float>(std::max(quality.msaa, 0)), resolutionSettings.resoScoreMsaaPower);
  return samples * quality.dpi * (quality.shadowCascadeEnabled ? resolutionSettings.resoScoreCascadeFactor : 1);
}

float SystemService::CalcResoScore(float fps, RenderQuality quality, float maxFps) const {
  // Frame rate counts in full, quality only by its power. At 0.25, half the density keeps about
  // 0.84 of the quality factor: 45 of 60 frames at half density score 0.63 and beat 36 of 60 at
  // full density with 0.6.
  return fps / maxFps * std::pow(CalcDpiScore(quality) / physicalDpi, resolutionSettings.resolutionPremium);
}

/// Takes a measurement of the current setting in. The result is the frame rate lost per point of quality, at most 0.
float SystemService::LearnFpsSlope(float fps, float maxFps) {
  SaveData& record = *saveData;
  // Before the first measurement, the display's full rate at a score of 0 stands in, as the
  // previous sample count is 0. At 50 of 60 frames and a score of 400, the slope measured is -10 /
  // 400 = -0.025; a weight of 0.5 takes the stored slope from 0 to -0.0125.
  const float previousFps = record.prevFps > 0 ? record.prevFps : maxFps;
  const RenderQuality previous{record.prevUrpDpi > 0 ? record.prevUrpDpi : record.urpDpi, record.prevMsaa,
                               record.prevShadowCascadeEnabled};

  // Only a step up teaches anything; otherwise the slope fades, so that better settings get another try.
  const float qualityGain = CalcDpiScore(SavedQuality()) - CalcDpiScore(previous);
  const float measuredSlope = qualityGain > 0 ? (fps - previousFps) / qualityGain : 0;
  record.dFpsPerReso = std::lerp(record.dFpsPerReso, measuredSlope, resolutionSettings.fpsResoRatioUpdate);

  // Stored after the slope is worked out, and still with the setting that produced these frames. A
  // change made later in TryChangeResolution is thus compared with it at the next measurement.
  record.prevFps = fps;
  record.prevUrpDpi = record.urpDpi;
  record.prevMsaa = record.msaa;
  record.prevShadowCascadeEnabled = record.shadowCascadeEnabled;
  // The record keeps a positive slope as it is; just the result is capped, so a lucky measurement
  // never predicts more frames for better quality.
  return std::min(record.dFpsPerReso, 0.0f);
}

void SystemService::TryChangeResolution(float avgFrameTime, bool downOnly) {
  // Without any frames the average is 0, which must not reach the division below.
  if (avgFrameTime <= 0) return;
  const float fps = 1000 / avgFrameTime;
  const auto maxFps = static_cast<float>(Screen::DisplayRefreshRate().Hertz());
  // Must come before any change is applied, because it credits the frame rate to the setting in
  // the record.
  const float slope = LearnFpsSlope(fps, maxFps);

  const RenderQuality current = SavedQuality();
  const auto rate = [&](RenderQuality quality) {
    // For the current setting the difference is 0, leaving the measured rate, capped at the
    // display's. With a slope of -0.0125 and 50 frames at 400 dpi, a step down to 363.6 predicts
    // about 50.45.
    const float predicted = std::clamp(fps + slope * (CalcDpiScore(quality) - CalcDpiScore(current)), 0.0f, maxFps);
    return Candidate{quality, predicted, CalcResoScore(predicted, quality, maxFps)};
  };
  Candidates candidates{rate(DownResolution(current)), rate(current), rate(UpResolution(current))};
  // At the top of the ladder the third candidate equals the current setting and would give it a
  // double share of the draw.
  const bool mayRise = !downOnly && candidates.back().quality != current;
  const std::span<Candidate> allowed(candidates.data(), mayRise ? 3 : 2);
  AssignProbabilities(allowed, resolutionSettings.resoScorePower);

  Log::Info("Physical {} MaxFps: {} dFps/Reso={}", physicalDpi, maxFps, slope);
  LogCandidates(candidates, fps);
  // The current setting takes part in the draw; when it wins, TryApplyResolution returns without
  // touching the screen or saving.
  TryApplyResolution(Draw(allowed), fps);
}

}  // namespace Tavix::HyperCasual
