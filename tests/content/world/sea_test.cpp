/*
 * Renders a small sea around a black cone and checks colours seen at chosen points of the water.
 * The constructor lights the scene, makes the sea and the rock and lifts the camera; each test
 * then sets the water's height and asks for the colour at a point. The cone's tip is at height 0
 * and it widens downward, so the expected foam radius follows from the water's height alone.
 */
#include "content/world/sea.h"

#include "content/world/daylight.h"
#include "engine/render/picture_test.h"

namespace {

/// A cone of rock, so that its waterline moves inward as the sea rises: a metre for every five.
class SeaTest : public PictureTest {
 protected:
  SeaTest() {
    AddDaylight();
    AddSea(water);
    rock = AddRock({});
    camera->Object().SetPosition({0, 30, 8});
  }

  static Handle<MeshRenderer> AddRock(Vec3 at) {
    MeshBuilder cone;
    // The cone is 50 high, and moving it down by 25 puts its tip at 0 and its base at -50. With
    // water at height y the waterline's radius is -y / 5: 9 at -45, 2 at -10.
    cone.Cone(10, 50, 48).Move(0, -25, 0).Paint(kBlack);
    MeshRenderer& rock = AddMesh(Scene::Create("Rock"), cone.Build());
    rock.Object().SetPosition(at);
    rock.isScenery = true;
    rock.castsShadows = false;
    return rock;
  }

  // Foam counts as seen when red passes one half. The tests look 0.15 outside the computed
  // waterline, at 9.15 for radius 9.
  bool IsFoamAt(float distance) { return SeenAt({0, water.Position().y, distance}).r > 0.5f; }

  SceneObject& water = Scene::Create("Water");
  Handle<MeshRenderer> rock;
};

TEST_F(SeaTest, FoamHugsTheRockAtAnyHeightAndGoesWithIt) {
  water.SetPosition({0, -45, 0});
  EXPECT_TRUE(IsFoamAt(9.15f));
  water.SetPosition({0, -10, 0});
  EXPECT_TRUE(IsFoamAt(2.15f));
  EXPECT_FALSE(IsFoamAt(9.15f));
  rock->SetEnabled(false);
  EXPECT_FALSE(IsFoamAt(2.15f));
}

/// Its waterline is traced ahead, beside a still picture after the one that draws its shadow, for the water as it will
/// then stand.
TEST_F(SeaTest, FoamOfRockForeseenOffStageHugsItOnceShownAtTheWaterForeseen) {
  water.SetPosition({0, -10, 0});
  for (const float waterHeight : {-45.0f, -10.0f}) {
    SCOPED_TRACE(waterHeight);
    MeshRenderer& coming = *AddRock({0, 0, 3});
    coming.Object().SetActive(false);
    rock->Object().SetActive(true);
    for (int picture = 0; picture < 3; ++picture) EXPECT_TRUE(IsFoamAt(2.15f));

    // The forecast says -45 in both rounds, but in the second the water ends at -10, so a
    // waterline traced for the wrong height must not be shown.
    SceneryAhead::Foresee({.pieces = {{coming.mesh, coming.Object().WorldMatrix(), false}}, .waterHeight = -45});
    for (int picture = 0; picture < 2; ++picture) EXPECT_TRUE(IsFoamAt(2.15f));
    rock->Object().SetActive(false);
    coming.Object().SetActive(true);
    water.SetPosition({0, waterHeight, 0});
    // The coming rock stands at z = 3, so its foam lies at 3 + 9 + 0.15 for water at -45 and at 3
    // + 2 + 0.15 at -10.
    EXPECT_EQ(IsFoamAt(12.15f), waterHeight == -45);
    EXPECT_EQ(IsFoamAt(5.15f), waterHeight == -10);
    EXPECT_FALSE(IsFoamAt(9.15f));
    EXPECT_FALSE(IsFoamAt(16));  // Open water.
    coming.Object().DestroyNow();
    water.SetPosition({0, -10, 0});
  }
}

TEST_F(SeaTest, ItDarkensAwayFromTheRocksMovesAndCanTurnRed) {
  water.SetPosition({0, -20, 0});
  EXPECT_GT(SeenAt({0, -20, 11}).g, SeenAt({0, -20, 35}).g + 0.1f);

  const Bitmap before = engine->Screenshot();
  RunSeconds(0.5f);
  EXPECT_TRUE(engine->Screenshot().pixels != before.pixels);

  Scene::FindWithTag("waterPlane")->Get<Renderer>()->material = RedSeaMaterial();
  for (const float height : {30.0f, -24.0f}) {
    // The second camera is 4 below the surface at -20, so the red must hold from under water too.
    camera->Object().SetPosition({0, height, 30});
    const Color seen = SeenAt({0, -40, 30});
    EXPECT_GT(seen.r, seen.b) << "from " << height;
  }
}

}  // namespace
