/*
 * Checks how the service chooses render density, MSAA samples and shadow cascades, stores the
 * choice and applies it to the active quality preset. Some tests store a record and relaunch,
 * others call the step functions directly, and the longest play many levels on a simulated device
 * whose frame rate depends on the current quality. That closes the loop: the service measures,
 * changes the quality, and the next frames get faster or slower.
 */
#include "engine/platform/screen.h"
#include "engine/render/quality_preset.h"
#include "services/service_test.h"

namespace {

class ResolutionTest : public ServiceTest {
 protected:
  RenderQuality Quality() const { return {service->ScreenDpi(), service->MsaaSamples(), service->ShadowCascaded()}; }

  /// A level on a device whose frame rate depends on the quality.
  void PlayLevel(const std::function<float(RenderQuality)>& fpsAt) {
    ASSERT_TRUE(RunUntil([&] {
      host.frameSeconds = 1 / fpsAt(Quality());
      return service->LevelTime() > 12;
    }));
    service->OnLevelStart({}, false, true, true);
  }
};

TEST_F(ResolutionTest, TheStoredSettingSizesTheBackBufferAndPicksThePreset) {
  // With no stored density 250 is used: 250 / 420 of a 1080 x 2340 window is 642.9 x 1392.9,
  // rounded up to multiples of four as 644 x 1396. Densities that are too low end at 186.667,
  // which is 420 * 480 / 1080, and 900 ends at the screen's own 420. A sample count of 3 or -1
  // becomes 1. A screen that reports 0 dpi is drawn at full size.
  const struct {
    float screenDpi;
    const char* record;
    glm::ivec2 size;
    float storedDpi;
    int shadowMap, samples, cascades;
  } cases[] = {
      {420, "{}", {644, 1396}, 250, 1536, 1, 1},
      {420, R"({"urpDpi":100,"msaa":3})", {480, 1040}, 186.667f, 1280, 1, 1},
      {420, R"({"urpDpi":-5,"msaa":-1})", {480, 1040}, 186.667f, 1280, 1, 1},
      {420, R"({"urpDpi":900,"msaa":4,"shadowCascadeEnabled":true})", {1080, 2340}, 420, 2048, 4, 2},
      {0, "{}", {1080, 2340}, 250, 2048, 1, 1},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.record);
    StoreRecord(expected.record);
    host.setup.dpi = expected.screenDpi;
    // The second launch reads what the first one wrote back, so a repaired record must stay as it
    // is.
    for (int launch = 0; launch < 2; ++launch) {
      Restart();
      const QualityPreset& preset = *QualityPreset::Active();
      EXPECT_EQ(Screen::Resolution(), expected.size);
      EXPECT_NEAR(StoredRecord()["urpDpi"], expected.storedDpi, 1e-3);
      EXPECT_EQ(preset.shadowMapResolution, expected.shadowMap);
      EXPECT_EQ(preset.msaaSamples, expected.samples);
      EXPECT_EQ(preset.shadowCascades, expected.cascades);
      EXPECT_EQ(preset.shadowDistance, expected.cascades == 2 ? 256 : 64);
    }
  }
}

TEST_F(ResolutionTest, TheLadderClimbsDensityThenSamplesThenCascades) {
  Start();
  service->resolutionSettings.shadowCascadeEnabled = true;
  // Density changes by a factor of 1.1 and stops at the screen's 420, so 400 goes to 420 and not
  // to 440. Only at full density do the samples double, and the cascades come last. Going up from
  // the top step returns the same step.
  const RenderQuality ladder[] = {{420 / 1.1f, 1}, {420, 1}, {420, 2}, {420, 4}, {420, 4, true}};
  EXPECT_EQ(service->UpResolution({400, 1}), ladder[1]);
  for (size_t i = 1; i < std::size(ladder); ++i) {
    EXPECT_EQ(service->DownResolution(ladder[i]), ladder[i - 1]);
    EXPECT_EQ(service->UpResolution(ladder[i]), ladder[std::min(i + 1, std::size(ladder) - 1)]);
  }
  // Without the setting the cascade step does not exist, and four samples are the top.
  service->resolutionSettings.shadowCascadeEnabled = false;
  EXPECT_EQ(service->UpResolution(ladder[3]), ladder[3]);
}

TEST_F(ResolutionTest, ALevelIsMeasuredOnceWhileItRunsAndOnceAtItsEnd) {
  Start();
  const auto higherChances = [this] {
    std::vector<bool> chances;
    for (const std::string& line : Infos()) {
      // Each measurement logs a line for the higher step; P=0 means that the step up had no
      // chance.
      if (line.starts_with("\tH: ")) chances.push_back(!line.ends_with("P=0"));
    }
    return chances;
  };
  // Too short a time to be measured, so this level start logs nothing.
  RunSeconds(7.5f);
  service->OnLevelStart({}, false, true, false);
  EXPECT_THAT(higherChances(), IsEmpty());
  RunSeconds(20);
  service->OnLevelStart({}, false, true, false);
  // The measurement taken while the level runs rules out a step up; the one at its end allows it.
  EXPECT_THAT(higherChances(), ElementsAre(false, true));
  EXPECT_TRUE(QualityPreset::Active()->hasOpaqueTexture);
  EXPECT_FALSE(QualityPreset::Active()->hasDepthTexture);
}

TEST_F(ResolutionTest, AFastDeviceClimbsAndASlowOneStaysLow) {
  Start();
  for (int level = 0; level < 30; ++level) PlayLevel([](RenderQuality) { return 60.0f; });
  EXPECT_TRUE(service->HasHighPerformance());

  // The second device must not begin with what was learned on the first.
  Store::DeleteAll();
  Restart();
  // 45 frames a second once the picture fills the window, beyond which density costs nothing more.
  const auto slowMachine = [](RenderQuality quality) {
    const float shareOfWindow = std::min(quality.dpi / 233, 1.0f);
    // At 233 dpi and above this gives 45 frames a second; at the lowest density, 186.667, the
    // share is 0.80 and the result about 58.7. An average above 52 therefore needs many levels at
    // low density.
    return 45 / (0.35f + 0.65f * shareOfWindow * shareOfWindow);
  };
  float fpsSum = 0;
  for (int level = 0; level < 40; ++level) {
    PlayLevel(slowMachine);
    fpsSum += slowMachine(Quality());
  }
  EXPECT_GT(fpsSum / 40, 52);
}

TEST_F(ResolutionTest, AStrugglingDeviceStepsDown) {
  // 50 ms are 20 frames a second and 1000 ms are one. Both cases drive the forecast to extremes in
  // which the choice between steps could break down, yet the result must be a step down.
  const struct {
    float slope, frameMilliseconds;
    const char* trap;
  } cases[] = {{-100, 50, "the step up is predicted below zero"}, {-0.05f, 1000, "every weight is vanishingly small"}};
  for (const auto& [slope, frameMilliseconds, trap] : cases) {
    // The choice is drawn at random, so it is repeated with eight seeds; each one takes effect
    // through Restart.
    for (host.setup.seed = 1; host.setup.seed <= 8; ++host.setup.seed) {
      StoreRecord(fmt::format(R"({{"urpDpi":250,"prevUrpDpi":250,"prevMsaa":1,"dFpsPerReso":{}}})", slope));
      Restart();
      service->TryChangeResolution(frameMilliseconds, /*downOnly=*/false);
      EXPECT_LT(service->ScreenDpi(), 250) << trap;
      EXPECT_EQ(StoredRecord()["urpDpi"], service->ScreenDpi());
    }
  }
}

TEST_F(ResolutionTest, TheShadowOverrideOutlastsAStepUntilItIsCleared) {
  Start();
  service->SetShadowDistanceOverride(20);
  // Applying a step sets the preset's shadow values anew, which would bring back the 64 of a
  // single cascade if the override were not kept.
  service->TryApplyResolution({420, 2}, 60);
  EXPECT_EQ(QualityPreset::Active()->shadowDistance, 20);
  service->ClearShadowDistanceOverride();
  EXPECT_EQ(QualityPreset::Active()->shadowDistance, 64);
}

}  // namespace
