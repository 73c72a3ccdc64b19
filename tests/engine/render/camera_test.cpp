/*
 * Checks the camera's projections against hand-computed pixels and against their own inverse, then
 * how the main camera is found by its tag.
 */
#include "engine/render/picture_test.h"

namespace {

using CameraTest = PictureTest;

TEST_F(CameraTest, ProjectsIntoTheScreenAndBack) {
  camera->fieldOfView = 90;
  EXPECT_THAT(camera->WorldToScreen({}), IsNear(Vec3(540, 1170, 10), 0.01f));
  // At 90 degrees and a distance of 10, half the picture's height shows 10 units in 1170 pixels,
  // or 117 a unit: x = 540 + 117, y = 1170 + 1170.
  EXPECT_THAT(camera->WorldToScreen({1, 0, 10}), IsNear(Vec3(657, 2340, 10), 0.01f));
  // The point lies above the camera, so behind it, and its depth is negative.
  EXPECT_LT(camera->WorldToViewport({0, 12, 0}).z, 0);

  camera->Object().SetPose({3, 15, -5}, Euler(77, 20, 5));
  const Vec3 point{5, -44, 12};
  const Vec3 onScreen = camera->WorldToScreen(point);
  EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(point, 0.001f));
  const Ray ray = camera->ScreenPointToRay(onScreen);
  EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point, 0.001f));
}

TEST_F(CameraTest, TheMainOneIsFoundWhileAnotherDraws) {
  EXPECT_FALSE(Camera::Main());
  camera->Object().tag = Camera::kMainTag;
  AddTile({}, 2, Material::Unlit(kRed));
  auto& other = Scene::Create("Other").Add<Camera>();
  other.Object().SetPosition({0, 10, 0});
  camera->SetEnabled(false);
  // A disabled camera still counts as the main one; below, an inactive object's does not.
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_THAT(SeenAt({}), LooksLike(kBlack));

  camera->SetEnabled(true);
  EXPECT_THAT(SeenAt({}), LooksLike(kRed));
  camera->Object().SetActive(false);
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
