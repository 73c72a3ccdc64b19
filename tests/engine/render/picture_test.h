#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "support/engine_test.h"

/// A camera 10 m above the origin that looks straight down, on a black background, and ways to read what it sees.
class PictureTest : public EngineTest {
 protected:
  static constexpr Color kRed{1, 0, 0};
  static constexpr Color kGreen{0, 1, 0};
  static constexpr Color kBlue{0, 0, 1};

  PictureTest() {
    Screen::SetResolution(host.windowSize.x, host.windowSize.y);
    AddCamera();
  }

  void AddCamera() {
    camera = Scene::Create("Camera").Add<Camera>();
    camera->Object().SetPose({0, 10, 0}, Euler(90, 0, 0));
  }

  /// A level square that faces up.
  static MeshRenderer& AddTile(Vec3 center, float width, SharedMaterial material) {
    MeshBuilder tile;
    tile.Plane(Vec2(width), 8, 8);
    SceneObject& object = Scene::Create("Tile");
    object.SetPosition(center);
    return AddMesh(object, tile.Build(), std::move(material));
  }

  /// Draws, and reads the pixel that shows a point of the world.
  Color SeenAt(Vec3 point) { return PixelAt(engine->Screenshot(), camera->WorldToScreen(point)); }

  static Color PixelAt(const Bitmap& picture, Vec2 screenPoint) {
    const glm::ivec2 pixel = screenPoint / Screen::Size() * Vec2(picture.width, picture.height);
    return picture.At(pixel.x, picture.height - 1 - pixel.y);
  }

  Handle<Camera> camera;
};

MATCHER_P(LooksLike, expected, fmt::format("looks like ({:.2f}, {:.2f}, {:.2f})", expected.r, expected.g, expected.b)) {
  *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.04f;
}
