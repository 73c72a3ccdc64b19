#include "engine/render/picture_test.h"
#include "engine/render/quality_preset.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/renderers/water_renderer.h"

namespace {

constexpr Color Grey(float brightness) { return kWhite.Shaded(brightness); }

/// White ground under a sun that slants toward +Z at 45 degrees: a shadow lies as far forward as its caster is high.
class LightingTest : public PictureTest {
 protected:
  static constexpr Color kShade = Grey(0.2f);

  LightingTest() {
    Environment::Current().skyLight = kShade;
    sun = Scene::Create("Sun").Add<Light>();
    sun->Object().SetRotation(Euler(45, 0, 0));
    sun->intensity = 0.8f;
    ground = AddTile({}, 12, Material::Lit());
  }

  bool IsShadowed(Vec3 point) { return SeenAt(point).r < 0.3f; }

  Handle<Light> sun;
  Handle<MeshRenderer> ground;
};

TEST_F(LightingTest, SunAndLampsAddToTheAmbientLight) {
  EXPECT_GT(SeenAt({}).r, 0.75f);
  sun->intensity = 0;
  EXPECT_THAT(SeenAt({}), LooksLike(kShade));

  // Only the nearest few lamps shine, however many were lit before them.
  for (const float z : {100.0f, 101.0f, 102.0f, 103.0f, 104.0f, 3.0f, 105.0f}) {
    auto& lamp = Scene::Create("Lamp").Add<Light>();
    lamp.Object().SetPosition({0, 1, z});
    lamp.kind = Light::Kind::Point;
    lamp.color = kRed;
    lamp.range = 4;
  }
  EXPECT_GT(SeenAt({0, 0, 3}).r, 0.9f);
  EXPECT_NEAR(SeenAt({0, 0, 3}).g, kShade.g, 0.02f);
  EXPECT_THAT(SeenAt({0, 0, -3}), LooksLike(kShade));
}

// Only the chunks within a lamp's reach are drawn with lamps, so this tells whether any point that it lights was left.
TEST_F(LightingTest, ALampLightsAllThatItReachesOfAMeshCutIntoChunks) {
  sun->intensity = 0;
  ground->Object().SetActive(false);
  MeshBuilder fine;
  fine.Plane(Vec2(12), 48, 48);  // In chunks of about a metre.
  AddMesh(Scene::Create("Fine ground"), fine.Build(), Material::Lit());
  auto& lamp = Scene::Create("Lamp").Add<Light>();
  lamp.Object().SetPosition({1, 0.5f, 1});
  lamp.kind = Light::Kind::Point;
  lamp.color = kRed;
  lamp.range = 2;

  for (const Vec3& lit : {Vec3(1, 0, 1), Vec3(2.5f, 0, 1), Vec3(1, 0, -0.5f), Vec3(-0.2f, 0, 2.2f)}) {
    EXPECT_GT(SeenAt(lit).r, kShade.r + 0.01f) << lit.x << ", " << lit.z;
  }
  EXPECT_THAT(SeenAt({-3, 0, -3}), LooksLike(kShade));
}

TEST_F(LightingTest, ShadowsFollowTheirCastersWhetherSceneryOrNot) {
  for (const bool isScenery : {false, true}) {
    SCOPED_TRACE(isScenery);
    ground->isScenery = isScenery;
    MeshRenderer& caster = AddTile({0, 3, 0}, 1, Material::Lit());
    caster.isScenery = isScenery;
    EXPECT_THAT(SeenAt({0, 0, 3}), LooksLike(kShade));
    EXPECT_FALSE(IsShadowed({0, 3, 0}));
    EXPECT_FALSE(IsShadowed({0.7f, 0, 3}));

    caster.Object().Move({1.5f, 0, 0});
    EXPECT_FALSE(IsShadowed({0, 0, 3}));
    EXPECT_TRUE(IsShadowed({1.5f, 0, 3}));

    sun->Object().SetRotation(Euler(45, 180, 0));
    EXPECT_TRUE(IsShadowed({1.5f, 0, -3}));
    caster.castsShadows = false;
    EXPECT_FALSE(IsShadowed({1.5f, 0, -3}));
    sun->Object().SetRotation(Euler(45, 0, 0));
  }
}

/// Pictures that see the scenery as the last one did copy it back and draw only what moves, with its shadows.
TEST_F(LightingTest, StillSceneryThatIsCopiedBackStillTakesMovingShadowsAndChanges) {
  ground->isScenery = true;
  MeshRenderer& caster = AddTile({0, 3, 0}, 1, Material::Lit());
  for (int picture = 0; picture < 3; ++picture) EXPECT_TRUE(IsShadowed({0, 0, 3})) << picture;

  for (const float x : {1.5f, -1.5f, 0.0f}) {
    caster.Object().SetPosition({x, 3, 0});
    for (int picture = 0; picture < 3; ++picture) {
      EXPECT_TRUE(IsShadowed({x, 0, 3})) << x << ", picture " << picture;
      EXPECT_FALSE(IsShadowed({x + 1.5f, 0, 3})) << x << ", picture " << picture;
    }
  }

  ground->material->SetMainColor(kRed);
  EXPECT_GT(SeenAt({0, 0, -3}).r, 0.75f);
  EXPECT_LT(SeenAt({0, 0, -3}).g, 0.05f);
  sun->intensity = 0;
  EXPECT_THAT(SeenAt({0, 0, -3}), LooksLike(Color{0.2f, 0, 0}));
  ground->Object().Move({0, 0, 100});
  EXPECT_THAT(SeenAt({0, 0, -3}), LooksLike(kBlack));
}

/// Scenery that is put back takes its depths exactly as they were, or the triangles drawn again over it under a
/// moving shadow would lose some of their pixels. So the picture is the one drawn whole, to the byte.
TEST_F(LightingTest, StillSceneryThatIsPutBackIsThePictureDrawnWhole) {
  ground->isScenery = true;
  camera->Object().SetPose({0, 3, -7}, Euler(20, 10, 0));  // Along the ground, whose depths then vary.
  MeshRenderer& tile = AddTile({0.5f, 2, 1}, 2, Material::Lit());
  const Bitmap drawnWhole = engine->Screenshot();
  tile.Object().Move({0, 0, 0.5f});
  const Bitmap kept = engine->Screenshot();  // Which draws the scenery into its copy, and puts that back.
  EXPECT_FALSE(kept.pixels == drawnWhole.pixels);
  EXPECT_TRUE(engine->Screenshot().pixels == kept.pixels);
  tile.Object().Move({0, 0, -0.5f});
  const Bitmap putBack = engine->Screenshot();
  ASSERT_EQ(putBack.pixels.size(), drawnWhole.pixels.size());
  EXPECT_TRUE(putBack.pixels == drawnWhole.pixels);
  EXPECT_TRUE(IsShadowed({0.5f, 0, 3}));
}

/// Scenery that waits off stage has its shadow drawn ahead, beside a picture of still scenery, and the picture that
/// first shows it takes that shadow, unless it was moved since.
TEST_F(LightingTest, SceneryForeseenOffStageCastsItsShadowWhereItStandsOnceShown) {
  ground->isScenery = true;
  MeshRenderer& leaving = AddTile({0, 3, 0}, 1, Material::Lit());
  leaving.isScenery = true;
  for (const float movedSince : {0.0f, 1.0f}) {
    SCOPED_TRACE(movedSince);
    MeshRenderer& coming = AddTile({-1.5f, 3, 0}, 1, Material::Lit());
    coming.isScenery = true;
    coming.Object().SetActive(false);
    leaving.Object().SetActive(true);
    for (int picture = 0; picture < 3; ++picture) EXPECT_TRUE(IsShadowed({0, 0, 3}));

    SceneryAhead::Foresee(
        {.pieces = {{ground->mesh, ground->Object().WorldMatrix()}, {coming.mesh, coming.Object().WorldMatrix()}}});
    EXPECT_TRUE(IsShadowed({0, 0, 3}));
    EXPECT_FALSE(IsShadowed({-1.5f, 0, 3}));

    coming.Object().Move({0, 0, movedSince});
    leaving.Object().SetActive(false);
    coming.Object().SetActive(true);
    EXPECT_FALSE(IsShadowed({0, 0, 3}));
    EXPECT_TRUE(IsShadowed({-1.5f, 0, 3 + movedSince}));
    EXPECT_EQ(IsShadowed({-1.5f, 0, 3.6f}), movedSince > 0);
    coming.Object().DestroyNow();
  }
}

TEST_F(LightingTest, ASkinnedSolidAndASheetTurnedFromTheSunBothCastShadows) {
  MeshBuilder model;
  model.Box(Vec3(1)).Move(-1.5f, 2, 0);
  model.Plane(Vec2(1)).Flip().Move(1.5f, 2, 0);
  SceneObject& figure = Scene::Create("Figure");
  auto& skin = figure.Add<SkinnedMeshRenderer>();
  skin.mesh = model.Build();
  skin.material = Material::Lit();
  skin.Bind({figure});
  // Which of its faces its shadow can do without is found out beside the frames, after its first picture.
  SeenAt({});
  RunFrames(1);

  EXPECT_TRUE(IsShadowed({-1.5f, 0, 2}));
  EXPECT_TRUE(IsShadowed({1.5f, 0, 2}));
  EXPECT_FALSE(IsShadowed({0, 0, 2}));
  EXPECT_FALSE(IsShadowed({-1.5f, 2.5f, 0}));  // The top of the box, lit.
}

TEST_F(LightingTest, ASkinnedMeshWithAShadowMeshCastsThatOnesShadowAndShowsItself) {
  MeshBuilder shown;
  shown.Box(Vec3(1)).Move(-1.5f, 2, 0);
  MeshBuilder plainer;
  plainer.Box(Vec3(1)).Move(1.5f, 2, 0);  // Apart from the shown one, so that the shadow tells which cast it.
  SceneObject& figure = Scene::Create("Figure");
  auto& skin = figure.Add<SkinnedMeshRenderer>();
  skin.mesh = shown.Build();
  skin.shadowMesh = plainer.Build();
  skin.material = Material::Lit();
  skin.Bind({figure});
  SeenAt({});
  RunFrames(1);

  EXPECT_TRUE(IsShadowed({1.5f, 0, 2}));
  EXPECT_FALSE(IsShadowed({-1.5f, 0, 2}));
  EXPECT_FALSE(IsShadowed({-1.5f, 2.5f, 0})) << "the shown mesh is drawn, lit";
  EXPECT_FALSE(IsShadowed({1.5f, 0, 0})) << "the shadow mesh is not";

  figure.Move({0, 0, -1});  // Both follow the figure.
  EXPECT_TRUE(IsShadowed({1.5f, 0, 1}));
  EXPECT_FALSE(IsShadowed({1.5f, 0, 2.6f}));
}

TEST_F(LightingTest, FarShadowsNeedASecondCascadeAndEndAtTheShadowDistance) {
  ground->SetEnabled(false);
  AddTile({0, 5, -2}, 0.3f, Material::Lit());
  AddTile({0, -40, 10}, 4, Material::Lit());
  AddTile({0, -46, 16}, 16, Material::Lit()).castsShadows = false;
  const Vec3 farShadow{0, -46, 16};
  EXPECT_FALSE(IsShadowed(farShadow));

  QualityPreset::Activate(std::make_shared<QualityPreset>(QualityPreset{.shadowCascades = 2}));
  EXPECT_TRUE(IsShadowed(farShadow));
  QualityPreset::Active()->shadowDistance = 30;
  EXPECT_FALSE(IsShadowed(farShadow));
}

TEST_F(LightingTest, EachFogModeThickensByItsFormula) {
  ground->material = Material::Unlit(kBlack);
  Fog& fog = Environment::Current().fog;
  fog = {.isEnabled = true, .color = kWhite, .density = 0.05f, .startDistance = 5, .endDistance = 25};
  for (const auto& [mode, clarity] : {std::pair{FogMode::Linear, 0.75f},
                                      {FogMode::Exponential, std::exp(-0.5f)},
                                      {FogMode::ExponentialSquared, std::exp(-0.25f)}}) {
    fog.mode = mode;
    EXPECT_NEAR(SeenAt({}).r, 1 - clarity, 0.01f);
  }
  fog.isEnabled = false;
  EXPECT_THAT(SeenAt({}), LooksLike(kBlack));
}

TEST_F(LightingTest, WaterShowsWhatLiesJustBelowItAndIsMurkyFromWithin) {
  ground->material = Material::Unlit();
  auto& water = Scene::Create("Water").Add<WaterRenderer>();
  water.mesh = ground->mesh;
  water.material = Material::Unlit(kBlue);
  water.material->SetColor(WaterRenderer::kShallowColor, kBlue);
  water.material->SetColor(WaterRenderer::kDeepColor, kBlue);

  const auto redAtDepth = [&](float depth) {
    water.Object().SetPosition({0, depth, 0});
    return SeenAt({}).r;
  };
  EXPECT_GT(redAtDepth(1), redAtDepth(3) + 0.05f);
  EXPECT_GT(redAtDepth(3), 0.05f);
  EXPECT_EQ(redAtDepth(8), 0);
  EXPECT_NEAR(redAtDepth(11), std::exp(-std::pow(10 * water.murkiness, 2)), 0.02f);
}

}  // namespace
