/*
 * Draws an overlay over a plain blue scene and reads single pixels back, to check blending,
 * clipping, hiding of the scene and distance fields. Each test fills the fixture's overlay, and
 * DrawnAt renders it anew at every call, so later changes to the overlay show in the next reading.
 */
#include "engine/render/overlay.h"

#include "engine/render/graphics.h"
#include "engine/render/picture_test.h"

namespace {

/// A window far wider than the screen's shape, filled by a blue scene.
class OverlayTest : public PictureTest {
 protected:
  OverlayTest() {
    // The base constructor has already set the screen's resolution from the earlier window size,
    // so the shapes differ.
    host.windowSize = {900, 585};
    Environment::Current().background = kBlue;
  }

  Color DrawnAt(Vec2 screenPoint) {
    const Viewport viewport = host.BeginDrawing();
    Graphics graphics;
    graphics.Draw(viewport, overlay);
    return PixelAt(graphics.ReadPicture(viewport), screenPoint);
  }

  Overlay overlay;
};

TEST_F(OverlayTest, BlendsInOrderAndClipsInScreenPixels) {
  overlay.AddRect({}, {{0, 0}, {1080, 1000}}, kRed.WithAlpha(0.5f));
  // The clip's second corner is its far corner, not a size: x = 290 lies inside and 310 outside.
  overlay.AddRect({.clip = Rect{{100, 200}, {300, 400}}}, {{0, 0}, Screen::Size()}, kGreen);
  EXPECT_THAT(DrawnAt({290, 390}), LooksLike(kGreen));
  EXPECT_THAT(DrawnAt({310, 390}), LooksLike(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(DrawnAt({290, 1100}), LooksLike(kBlue));

  overlay.hidesScene = true;
  EXPECT_THAT(DrawnAt({290, 1100}), LooksLike(kBlack));
}

TEST_F(OverlayTest, ADistanceFieldIsFilledUpToItsEdge) {
  const SharedTexture field = Texture::Generate(
      {64, 64}, [](Vec2 uv) { return kWhite.WithAlpha(uv.y); }, {}, Texture::Format::Mask);
  overlay.AddRect({.texture = field, .field = DistanceField{.edge = 0.3f}}, {{0, 0}, {1000, 1000}}, kGreen);
  // Alpha falls as y grows: 0.32 at 680, just above the edge of 0.3, and 0.28 at 720, just below.
  EXPECT_THAT(DrawnAt({500, 680}), LooksLike(kGreen));
  EXPECT_THAT(DrawnAt({500, 720}), LooksLike(kBlue));
}

}  // namespace
