/*
 * Draws small interfaces with the engine and judges them by the colours of a screenshot's pixels.
 * A test adds widgets to canvases, calls Draw() to capture the frame into the shared picture, then
 * samples it with At() or counts matching pixels. The picture is a snapshot, so Draw() has to run
 * again after a change before the next look. The last test reads the overlay's vertices instead.
 */
#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/ui/builders.h"
#include "engine/ui/ui.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Ignores alpha. One channel alone may be 15/255 off, about 0.059, which leaves room for rounding.
bool IsClose(Color a, Color b) { return Distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) < 0.06f; }

MATCHER_P(Shows, expected, fmt::format("shows {}", expected)) {
  *result_listener << fmt::format("which is {}", arg);
  return IsClose(arg, expected);
}

/// A black screen to draw on.
class UiDrawingTest : public EngineTest {
 protected:
  UiDrawingTest() { AddBackdrop(canvas, "Backdrop", kBlack); }

  void Draw() { picture = engine->Screenshot(); }

  /// The colour at an offset from the screen's centre.
  Color At(float x, float y) const {
    // Offsets count upwards but the picture's rows count downwards, hence the minus sign. For a
    // 1080x2340 screen and picture, At(190, 190) reads pixel (730, 980).
    const Vec2 pixel = (Vec2(x, -y) / Screen::Size() + 0.5f) * Vec2(picture.width, picture.height);
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  template <class Predicate>
  int CountPixels(const Predicate& counts) const {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) count += counts(picture.At(x, y));
    }
    return count;
  }
  int CountOf(Color color) const {
    return CountPixels([color](Color pixel) { return IsClose(pixel, color); });
  }

  Canvas& canvas = AddCanvas(Scene::Create("Canvas"));
  Bitmap picture;
};

TEST_F(UiDrawingTest, OrderGroupsAndClipsDecideWhatShows) {
  AddImage(AddCanvas(Scene::Create("Front"), 2), "Red", Place::Centered(Vec2(100)), nullptr, kRed);
  SceneObject& window = AddRect(AddCanvas(Scene::Create("Between"), 1), "Window", Place::Centered(Vec2(400)));
  window.Add<UiClip>();
  window.Add<UiGroup>().alpha = 0.5f;
  AddImage(window, "Green", Place::Centered(Vec2(800)), nullptr, kGreen);
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kRed));
  // The green reaches 400 from the centre but the clip ends at 200, so 190 shows it, halved by the
  // group's alpha over black, and 210 does not.
  EXPECT_THAT(At(190, 190), Shows(kGreen.Shaded(0.5f)));
  EXPECT_THAT(At(210, 190), Shows(kBlack));
}

TEST_F(UiDrawingTest, APictureIsUprightSharpAndCutByItsFill) {
  Assets::Provide("flag.svg", R"(<svg width="2" height="4"><rect width="2" height="2" fill="#FF0000"/>
                                 <rect y="2" width="2" height="2" fill="#0000FF"/></svg>)");
  Image& flag = AddIcon(canvas, "Flag", Place::Centered(Vec2(800)), "flag");
  flag.fill = Image::Fill::FromBottom;
  // The drawing is twice as high as wide and shows 400 by 800 in its square box. Three quarters of
  // that height runs from -400 to 200, so 210 is black.
  flag.fillAmount = 0.75f;
  Draw();
  EXPECT_THAT(At(0, 5), Shows(kRed));
  EXPECT_THAT(At(0, -5), Shows(kBlue));
  EXPECT_THAT(At(0, 210), Shows(kBlack));
  EXPECT_THAT(At(210, -100), Shows(kBlack));

  EXPECT_EQ(Sprite::Load("absent"), nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("absent")));
}

TEST_F(UiDrawingTest, APanelKeepsItsCornersAndOutlineWhenStretchedAndADiscIsRound) {
  const SpriteRef panel = Sprite::Panel({.radius = 60, .fill = kBlue, .outline = 16, .outlineColor = kRed});
  AddImage(canvas, "Panel", Place::Centered({1000, 400}), panel);
  AddImage(canvas, "Disc", Place::Centered(Vec2(200)), Sprite::Disc(), kGreen);
  Draw();
  // The corner's circle of radius 60 is centred on (440, 140). This point is about 71 away from
  // there and so outside the panel, although it is inside the 1000x400 box.
  EXPECT_THAT(At(490, 190), Shows(kBlack));
  EXPECT_THAT(At(492, 0), Shows(kRed));
  EXPECT_THAT(At(430, 192), Shows(kRed));
  EXPECT_THAT(At(476, 0), Shows(kBlue));
  EXPECT_THAT(At(66, 66), Shows(kGreen));
  EXPECT_THAT(At(75, 75), Shows(kBlue));
  EXPECT_EQ(Sprite::Disc()->RasterFor(1).texture->TexelFormat(), Texture::Format::Mask) << "white takes a byte a texel";
  EXPECT_EQ(panel->RasterFor(1).texture->TexelFormat(), Texture::Format::Picture);
}

TEST_F(UiDrawingTest, EveryScriptHasItsOwnOutlinedLetters) {
  Label& label =
      AddLabel(canvas, "Text", Place::Fill(), "", {.size = 300, .color = kRed, .outline = 20, .outlineColor = kBlue});
  const auto inkOf = [&](std::string_view text) {
    label.SetText(text);
    Draw();
    return CountOf(kRed);
  };
  // A private-use character stands in for one that no font draws. A script without a font would
  // give the same count of red pixels.
  const int emptyBox = inkOf("\U0010FFFD");
  for (const char* text : {"A", "敗", "设"}) {
    EXPECT_THAT(inkOf(text), testing::AllOf(testing::Gt(2000), testing::Ne(emptyBox))) << text;
    // Counts in the picture that inkOf() has just left behind, so it must follow that call.
    EXPECT_GT(CountOf(kBlue), 2000) << text;
  }

  inkOf("✅");
  EXPECT_GT(CountPixels([](Color pixel) { return pixel.g > 0.5f && pixel.g > pixel.r + 0.1f; }), 5000);
}

TEST_F(UiDrawingTest, AnOpaqueScreenSparesWhatLiesBehindItAndDrawingItAgainAllocatesNothing) {
  AddLabel(AddButton(canvas, "Button", Place::Centered(Vec2(300)), Sprite::Rounded(20)), "Text", Place::Fill(), "Go",
           {});
  Image& cover = AddBackdrop(AddCanvas(Scene::Create("Front"), 1), "Cover", kRed.WithAlpha(0.9f));
  Overlay overlay;
  const auto fill = [&overlay] {
    overlay.Begin(0.5f);
    Ui::Current().Draw(overlay);
  };
  fill();
  // Backdrop and cover alone would take four vertices each, so more than eight means the button
  // behind the translucent cover is drawn too. This first fill also lets the buffers grow before
  // allocations are counted.
  EXPECT_GT(overlay.Vertices().size(), 8u);
  EXPECT_EQ(AllocationsDuring(fill), 0u);

  cover.SetAlpha(1);
  fill();
  EXPECT_EQ(overlay.Vertices().size(), 4u);
  EXPECT_TRUE(overlay.hidesScene);
}

}  // namespace
