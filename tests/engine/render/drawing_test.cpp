/*
 * Draws small scenes and compares single pixels with expected colours, from blending, culling and
 * skinning to post-processing, shader errors and what meshes keep after upload. The tests use the
 * camera of PictureTest, which looks down from y = 10, so a higher tile is a nearer one. `SeenAt`
 * gives the colour at a world position, while tests that need many pixels take a screenshot.
 * Scenes stay in place between pictures, so loops destroy their object or replace its material
 * before the next round.
 */
#include "engine/assets/assets.h"
#include "engine/render/picture_test.h"
#include "engine/render/post_processing.h"
#include "engine/render/quality_preset.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace {

using DrawingTest = PictureTest;

/// The number of pixels in a row that are neither black nor white.
int GreyPixels(const Bitmap& picture, int row) {
  int count = 0;
  // Red alone will do, as the pictures counted here hold only black, white and mixtures of both.
  for (int x = 0; x < picture.width; ++x) count += picture.At(x, row).r > 0.1f && picture.At(x, row).r < 0.9f;
  return count;
}

TEST_F(DrawingTest, NearerSurfacesHideOthersAndBlendedOnesMixFromFarToNear) {
  // The nearest tile is added first, so drawing in the order of creation would blend wrongly.
  AddTile({0, 2, 0}, 1, Material::Unlit(kBlue.WithAlpha(0.5f)));
  AddTile({0, 1, 0}, 2, Material::Unlit(kGreen.WithAlpha(0.5f)));
  AddTile({0, 0, 0}, 4, Material::Unlit(kRed));
  AddTile({0, -1, 0}, 4, Material::Unlit(kWhite));
  AddTile({0, 1, 1.5f}, 0.5f, Material::Unlit(kBlue, Blend::Additive));

  EXPECT_THAT(SeenAt({1.7f, 0, 0}), LooksLike(kRed));
  // Red under half green gives (0.5, 0.5, 0), and half blue over that gives (0.25, 0.25, 0.5). The
  // other order would leave more green than blue.
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(Color{0.25f, 0.25f, 0.5f}));
  // This point lies beyond the green tile, which ends at z = 1, so blue is added to plain red.
  EXPECT_THAT(SeenAt({0, 1, 1.5f}), LooksLike(Color{1, 0, 1}));
  EXPECT_THAT(SeenAt({0, 0, 4}), LooksLike(kBlack));
}

TEST_F(DrawingTest, BacksDisabledRenderersAndInactiveObjectsAreNotDrawn) {
  MeshRenderer& tile = AddTile({}, 2, Material::Unlit(kRed));
  // A negative scale reverses the winding of the triangles, which must not make the tile count as
  // turned away.
  tile.Object().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(SeenAt({}), LooksLike(kRed)) << "a mirrored object keeps its front";

  tile.Object().SetRotation(Euler(180, 0, 0));
  EXPECT_THAT(SeenAt({}), LooksLike(kBlack));
  tile.material->isTwoSided = true;
  EXPECT_THAT(SeenAt({}), LooksLike(kRed));

  tile.SetEnabled(false);
  EXPECT_THAT(SeenAt({}), LooksLike(kBlack));
  tile.SetEnabled(true);
  tile.Object().SetActive(false);
  EXPECT_THAT(SeenAt({}), LooksLike(kBlack));
}

TEST_F(DrawingTest, AnOwnMaterialLeavesTheSharedOneAloneAndEmitsOnlyWithItsKeyword) {
  const SharedMaterial shared = Material::Lit(kBlack);
  AddTile({-1, 0, 0}, 1, shared);
  MeshRenderer& glowing = AddTile({1, 0, 0}, 1, shared);

  glowing.OwnMaterial()->SetColor("_EmissionColor", kGreen);
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kBlack));
  // The second call must give the same own material as the first, or the colour set above would be
  // lost.
  glowing.OwnMaterial()->SetKeyword("_EMISSION", true);
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({-1, 0, 0}), LooksLike(kBlack));
}

/// Also once the texture has let its own copy of its texels go, as an atlas of letters does.
TEST_F(DrawingTest, ATextureLiesWithItsTopForwardAndShowsLaterWrites) {
  for (const bool keepsOnlyUploaded : {false, true}) {
    SCOPED_TRACE(keepsOnlyUploaded ? "only uploaded" : "kept");
    const auto texture =
        std::make_shared<Texture>(glm::ivec2(2, 2), Texture::Format::Picture, Sampling{.isSmooth = false});
    if (keepsOnlyUploaded) texture->KeepOnlyUploaded();
    texture->Write({0, 0}, {1, 1}, std::array<uint8_t, 4>{255, 0, 0, 255});
    MeshRenderer& tile = AddTile({}, 4, Material::Sprite(texture));
    // Texel {0, 0} shows at the left and forward, {1, 1} at the right and back.
    EXPECT_THAT(SeenAt({-1, 0, 1}), LooksLike(kRed));
    EXPECT_EQ(texture->Bytes().empty(), keepsOnlyUploaded);

    texture->Write({1, 1}, {1, 1}, std::array<uint8_t, 4>{0, 255, 0, 128});
    // An alpha of 128 out of 255 lets about half the green through over black.
    EXPECT_THAT(SeenAt({1, 0, -1}), LooksLike(Color{0, 0.5f, 0}));
    EXPECT_THAT(SeenAt({-1, 0, 1}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({1, 0, 1}), LooksLike(kBlack));
    // Two texels from column 1 would reach column 2 of a texture that is 2 wide.
    EXPECT_THROW(texture->Write({1, 1}, {2, 1}, std::array<uint8_t, 8>{}), std::out_of_range);
    // The next round puts its tile in the same place, so this one has to go first.
    tile.Object().DestroyNow();
  }
}

TEST_F(DrawingTest, EveryChunkOfALargeMeshIsDrawnWhenItComesIntoView) {
  MeshBuilder strip;
  // Red grows from 0 at x = -200 to 1 at x = 200, so a pixel tells which part of the strip was
  // drawn: at x = 125.5 it is 0.81.
  strip.Plane({400, 4}, 400, 4).PaintPoints([](Vec3 p) { return Color{(p.x + 200) / 400, 1, 0}; });
  AddMesh(Scene::Create("Strip"), strip.Build(), Material::Unlit());
  for (const float x : {-190.0f, -50.0f, 0.0f, 123.0f}) {
    camera->Object().SetPosition({x, 10, 0});
    for (const float aside : {-2.5f, 2.5f}) {
      EXPECT_THAT(SeenAt({x + aside, 0, 0}), LooksLike(Color{(x + aside + 200) / 400, 1, 0}));
    }
  }
}

/// Triangles that cross the edge of the picture are sent apart from the rest, and those wholly outside it not at all.
TEST_F(DrawingTest, ASurfaceThatReachesPastTheEdgesOfThePictureFillsItToEachEdge) {
  const Vec2 size = Screen::Size();
  // Two pixels inside the middle of each side and two of the corners, and then the centre.
  const std::array edges{Vec2{2, size.y / 2}, Vec2{size.x - 2, size.y / 2},
                         Vec2{size.x / 2, 2}, Vec2{size.x / 2, size.y - 2},
                         Vec2{2, 2},          size - 2.0f,
                         size / 2.0f};
  // One cell makes two huge triangles that reach far past the picture, while 120 make cells of
  // half a unit, so many lie wholly inside or outside.
  for (const int cells : {1, 7, 120}) {
    MeshBuilder ground;
    ground.Plane({60, 60}, cells, cells).Paint(kGreen);
    SceneObject& object = Scene::Create("Ground");
    AddMesh(object, ground.Build(), Material::Unlit());
    for (const float tilt : {0.0f, 35.0f}) {
      camera->Object().SetPose({0, 10, 0}, Euler(90 - tilt, tilt, 0));
      const Bitmap picture = engine->Screenshot();
      for (const Vec2& edge : edges) {
        EXPECT_THAT(PixelAt(picture, edge), LooksLike(kGreen))
            << cells << " cells, tilted " << tilt << ", at " << edge.x << ", " << edge.y;
      }
    }
    object.DestroyNow();
  }
}

TEST_F(DrawingTest, TheLayersOfABlendedMeshKeepTheirOrder) {
  MeshBuilder layers;
  // Both layers lie at y = 0, so depth cannot tell them apart and only their order in the mesh
  // puts green on top. The fine grid below gives many triangles that could wrongly come later.
  layers.Plane({4, 4}, 20, 20).Paint(kRed);
  layers.Plane({4, 8}).Paint(kGreen);
  AddMesh(Scene::Create("Decal"), layers.Build(), Material::Sprite());
  for (const Vec3& point : {Vec3{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}})
    EXPECT_THAT(SeenAt(point), LooksLike(kGreen));
}

TEST_F(DrawingTest, ASkinnedMeshAndItsBoundsFollowTheBones) {
  SceneObject& figure = Scene::Create("Figure");
  figure.SetPosition({0, 0, -1});
  SceneObject& elbow = figure.AddChild("Elbow", {0, 0, 2});
  MeshBuilder arm;
  // The arm runs from z = 0 to 4 in the figure's space, so from -1 to 3 in the world. The second
  // bone takes over at 2, which is the elbow at world z = 1.
  arm.Plane({0.6f, 4}, 1, 16).Move(0, 0, 2).BindChain({{0, {}}, {1, {0, 0, 2}}}, 0.2f);
  auto& skin = figure.Add<SkinnedMeshRenderer>();
  skin.mesh = arm.Build();
  skin.material = Material::Unlit(kRed);
  skin.Bind({figure, elbow});

  elbow.SetLocalRotation(Euler(0, 90, 0));
  // The upper arm stays, the forearm now points along x, and the place where it lay when straight
  // is empty.
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({1.7f, 0, 1}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({0, 0, 2.5f}), LooksLike(kBlack));
  // The forearm is 2 long from x = 0, and half its width of 0.6 reaches from z = 1 to 1.3.
  EXPECT_THAT(skin.WorldBounds().max, IsNear(Vec3(2, 0, 1.3f), 0.01f));
}

TEST_F(DrawingTest, ALineHasItsWidthRoundEndsAndFadesAlongItsLength) {
  auto& line = Scene::Create("Line").Add<LineRenderer>();
  // The middle point is far from the middle of the line, which shows that the fade goes by length
  // and not by the number of points: z = 0 is halfway, so the alpha is 0.5.
  line.points = {{0, 0, -4}, {0, 0, -3}, {0, 0, 4}};
  line.startWidth = line.endWidth = 1;
  line.endColor = kWhite.WithAlpha(0);
  line.capVertices = line.cornerVertices = 5;

  EXPECT_THAT(SeenAt({0.45f, 0, 0}), LooksLike(Color{0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(SeenAt({0.55f, 0, 0}), LooksLike(kBlack));
  EXPECT_THAT(SeenAt({0, 0, -4.35f}), LooksLike(kWhite));
  // 0.45 aside and 0.45 past the end is 0.64 from the end point, outside the round cap's radius of
  // 0.5; a square cap would cover it.
  EXPECT_THAT(SeenAt({0.45f, 0, -4.45f}), LooksLike(kBlack));
}

TEST_F(DrawingTest, TheBackBufferFollowsResolutionScaleAndSamples) {
  // Slanted edges cross the pixels unevenly, so any smoothing shows as grey.
  AddTile({}, 3, Material::Unlit()).Object().SetRotation(Euler(0, 43, 0));
  const auto softness = [this] {
    const Bitmap picture = engine->Screenshot();
    int count = 0;
    for (int row = 500; row < 520; ++row) count += GreyPixels(picture, row);
    return count;
  };
  // With one sample a pixel is either tile or background.
  EXPECT_EQ(softness(), 0);

  QualityPreset::Activate(std::make_shared<QualityPreset>(QualityPreset{.msaaSamples = 4}));
  const int multisampled = softness();
  EXPECT_GT(multisampled, 10);

  QualityPreset::Active()->msaaSamples = 1;
  Screen::SetResolution(1080, 2340);
  EXPECT_EQ(softness(), multisampled) << "pixels beyond the window's become samples";

  Screen::SetResolution(135, 292);
  const int coarse = softness();
  // A coarse picture is stretched to the window's size, which widens the grey edge; halving the
  // scale widens it further.
  EXPECT_GT(coarse, 2 * multisampled);
  QualityPreset::Active()->renderScale = 0.5f;
  EXPECT_GT(softness(), coarse * 3 / 2);
}

TEST_F(DrawingTest, LensDistortionEnlargesThePictureWithoutShowingItsEdge) {
  Environment::Current().background = kBlue;
  AddTile({}, 2, Material::Unlit(kRed));
  auto& effects = Scene::Create("Effects").Add<PostProcessing>();
  effects.lensDistortion = {.intensity = 0.5f};
  // The tile ends at x = 1, so red at 1.15 shows the enlargement, and the blue corner shows that
  // no empty rim came into the picture.
  EXPECT_THAT(SeenAt({1.15f, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(engine->Screenshot().At(0, 0), LooksLike(kBlue));

  effects.lensDistortion->isActive = false;
  EXPECT_THAT(SeenAt({1.15f, 0, 0}), LooksLike(kBlue));
}

TEST_F(DrawingTest, MotionBlurStreaksTheRimOfAMovingPictureOnly) {
  AddTile({0, 0, 0}, 1, Material::Unlit());
  // Lies near the upper rim of the picture, the other tile in its centre, so the two can be
  // counted in separate rows.
  AddTile({0, 0, 4.5f}, 1, Material::Unlit());
  Scene::Create("Effects").Add<PostProcessing>().motionBlur = MotionBlur{.intensity = 1};
  const auto greyInColumnAfterFalling = [this](float metres, int fromRow, int toRow) {
    // The first picture and the frame after it set the state from which the camera's movement is
    // measured, so each call stands on its own.
    engine->Screenshot();
    RunFrames();
    camera->Object().Move(kDown * metres);
    const Bitmap picture = engine->Screenshot();
    int count = 0;
    for (int y = fromRow; y < toRow; ++y) count += picture.At(270, y).r > 0.1f && picture.At(270, y).r < 0.9f;
    return count;
  };
  EXPECT_GT(greyInColumnAfterFalling(0.4f, 0, 300), 4);
  // The centre stays sharp during the same fall, and below, a camera at rest gives no streaks at
  // the rim either.
  EXPECT_EQ(greyInColumnAfterFalling(0.4f, 450, 720), 0);
  EXPECT_EQ(greyInColumnAfterFalling(0, 0, 300), 0);
}

TEST_F(DrawingTest, ALargeMeshKeepsOnlyItsShapeOnceUploadedAndLooksTheSameAfterwards) {
  MeshBuilder strip;
  strip.Plane({400, 4}, 400, 4).PaintPoints([](Vec3 p) { return Color{(p.x + 200) / 400, 1, 0}; });
  const SharedMesh large = strip.Build();
  // Copied before the first picture, as drawing uploads the mesh and lets part of its data go.
  const std::vector<Vec3> positions = large->positions;
  const std::vector<uint32_t> indices = large->indices;
  AddMesh(Scene::Create("Strip"), large, Material::Unlit());
  const MeshRenderer& tile = AddTile({0, 1, 0}, 2, Material::Unlit(kBlue));

  // The second place brings other parts of the strip into view after the upload, so they must draw
  // without the data let go.
  for (const float x : {0.0f, 123.0f}) {
    camera->Object().SetPosition({x, 10, 0});
    EXPECT_THAT(SeenAt({x + 2.5f, 0, 0}), LooksLike(Color{(x + 202.5f) / 400, 1, 0}));
  }
  EXPECT_TRUE(large->normals.empty() && large->colors.empty() && large->uvs.empty());
  EXPECT_EQ(large->positions, positions) << "culling, shadows and collisions read them";
  EXPECT_EQ(large->indices, indices);
  EXPECT_FALSE(tile.mesh->normals.empty() || tile.mesh->uvs.empty()) << "a small one may be a particle's";
}

/// Without uvs a mesh's vertices take a smaller layout, with their normals in fixed point.
TEST_F(DrawingTest, AMeshWithoutUvsIsLitAndPaintedAsOneWithThem) {
  MeshBuilder stone;
  stone.Icosphere(1.6f, 2).PaintPoints([](Vec3 p) { return Color{0.5f + p.x / 4, 0.5f + p.y / 4, 0.5f + p.z / 4}; });
  stone.Box({4, 0.5f, 3}).Move(0, -1.8f, 0).Paint(kGreen);
  const SharedMesh bare = stone.Build();
  ASSERT_TRUE(bare->uvs.empty());
  // A copy that differs only in having uvs, all zero, which is enough to choose the other layout.
  auto withUvs = std::make_shared<Mesh>(*bare);
  withUvs->uvs.assign(withUvs->positions.size(), Vec2());
  camera->Object().SetPose({0, 3, -5}, Euler(30, 0, 0));

  std::vector<Bitmap> pictures;
  for (const SharedMesh& mesh : {SharedMesh(withUvs), bare}) {
    SceneObject& object = Scene::Create("Stone");
    AddMesh(object, mesh, Material::Lit());
    pictures.push_back(engine->Screenshot());
    object.DestroyNow();
  }
  const std::vector<uint8_t>&whole = pictures[0].pixels, &compact = pictures[1].pixels;
  ASSERT_EQ(whole.size(), compact.size());
  // Two black pictures would also be equal, so at least an eighth of the bytes must be clearly
  // lit.
  EXPECT_GT(std::ranges::count_if(whole, [](uint8_t value) { return value > 40; }), whole.size() / 8) << "it shows";
  // A difference of one step in 255 is allowed, as the normals are rounded in fixed point.
  for (size_t i = 0; i < whole.size(); ++i) ASSERT_LE(std::abs(whole[i] - compact[i]), 1) << i;
}

TEST_F(DrawingTest, ShadersStillCompileOnceTheCompilerHasBeenLetGo) {
  AddTile({-1, 0, 0}, 1, Material::Unlit(kRed));
  EXPECT_THAT(SeenAt({-1, 0, 0}), LooksLike(kRed));
  RunFrames(60);  // The compiler is let go once a second.

  // Emission has not been used in this test before, so its shader has to be compiled now, while
  // the red tile goes on with the one it has.
  MeshRenderer& glowing = AddTile({1, 0, 0}, 1, Material::Lit(kBlack));
  glowing.OwnMaterial()->SetColor("_EmissionColor", kGreen);
  glowing.OwnMaterial()->SetKeyword("_EMISSION", true);
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({-1, 0, 0}), LooksLike(kRed));
}

TEST_F(DrawingTest, AssetsDrawAgainAfterARelaunchAndNewOnesNeverShowOldOnes) {
  // Holding the mesh here keeps it alive beyond the engine that first uploaded it.
  const SharedMesh kept = AddTile({}, 2, Material::Unlit(kRed)).mesh;
  EXPECT_THAT(SeenAt({}), LooksLike(kRed));
  Relaunch();
  // The relaunch took the old scene with it, camera included.
  AddCamera();
  MeshRenderer& tile = AddMesh(Scene::Create("Tile"), kept, Material::Unlit(kGreen));
  EXPECT_THAT(SeenAt({}), LooksLike(kGreen));

  for (const Color color : {kRed, kBlue, kGreen}) {
    // Lets the old texture go before the new one is made, so the new one may get the same address;
    // a renderer that remembered textures by address alone would then show the old colour.
    tile.material = nullptr;
    tile.material = Material::Sprite(Texture::Generate({1, 1}, [color](Vec2) { return color; }));
    EXPECT_THAT(SeenAt({}), LooksLike(color));
  }
}

TEST_F(DrawingTest, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
  Assets::Provide("shaders/broken.glsl", "nonsense");
  // The broken tile lies above the red one, so seeing red shows that it was left out and did not
  // stop the rest.
  AddTile({0, 1, 0}, 2, Material::Lit()).material->shader = "broken";
  AddTile({}, 2, Material::Unlit(kRed));
  EXPECT_THAT(SeenAt({}), LooksLike(kRed));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("broken")));
  engine->Screenshot();
}

}  // namespace
