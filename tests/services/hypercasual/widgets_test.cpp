/*
 * Tests the small UI widgets one at a time on a canvas with a single large image, the face. The
 * fixture builds the face, a test adds its widget to the same object, and pointer input at the
 * middle of the window lands on it. Widgets with a ManualUpdate are stepped by hand with chosen
 * times; the others run with the engine's frames. The last test reads pixels from a screenshot.
 */
#include "engine/ui/builders.h"
#include "services/hypercasual/widgets/debug_text.h"
#include "services/hypercasual/widgets/down_button.h"
#include "services/hypercasual/widgets/instruction.h"
#include "services/hypercasual/widgets/level_complete.h"
#include "services/hypercasual/widgets/reward_button.h"
#include "services/hypercasual/widgets/sound_player.h"
#include "services/hypercasual/widgets/toggle_button.h"
#include "services/hypercasual/widgets/vibration_toggle_button.h"
#include "services/service_test.h"

namespace {

using namespace std::chrono_literals;

// The middle of the 1080 x 2340 window, where the face is centered.
const Vec2 kMiddle{540, 1170};

class WidgetTest : public ServiceTest {
 protected:
  WidgetTest() {
    face = AddImage(AddCanvas(Scene::Create("Canvas")), "Face", Place::Centered(Vec2(400)), nullptr);
    // Without this, presses would pass through the face and no widget on it would react.
    face->takesHits = true;
  }

  template <class Widget>
  Widget& Add() {
    return face->Object().Add<Widget>();
  }
  Image& AddPart() { return AddImage(*face, "Part", Place::Centered(Vec2(50)), nullptr); }

  Handle<Image> face;
};

TEST_F(WidgetTest, VibrationKeepsItsDistanceAndFollowsTheSwitch) {
  Start();
  auto& toggle = Add<VibrationToggleButton>();
  toggle.button = Add<Button>();
  toggle.icon = face;
  toggle.offSprite = Sprite::Disc();
  toggle.ManualStart(service->HasVibrator(), service->VibrationEnabled());

  service->VibrateStrong();
  RunSeconds(0.1f);
  // Comes 0.1 seconds after the first and is dropped; the weak one at 0.15 seconds gets through.
  service->VibrateStrong();
  RunSeconds(0.05f);
  service->VibrateWeak();
  // Setting the clock back makes the time since the last vibration negative. That must not count
  // as too soon, or the device would stay silent for an hour.
  host.wallClock -= 1h;
  service->VibrateWeak();
  // Switches vibration off, so the strong one a second later adds nothing to the list.
  Tap(kMiddle);
  RunSeconds(1);
  service->VibrateStrong();
  EXPECT_THAT(host.vibrations, ElementsAre(FieldsAre(125ms, _), FieldsAre(16ms, _), FieldsAre(16ms, _)));
  EXPECT_EQ(face->sprite, toggle.offSprite);
  EXPECT_EQ(StoredRecord()["vibrationEnabled"], false);

  toggle.ManualStart(/*supported=*/false, true);
  EXPECT_FALSE(face->Object().IsActive());
}

TEST_F(WidgetTest, ADownButtonReportsEachPressOnce) {
  auto& button = Add<DownButton>();
  button.graphic = face;
  Press(kMiddle);
  // True while the finger is still down: the button reacts to the press, not the release. Reading
  // it also clears it, or the last expectation would see this press again.
  EXPECT_TRUE(button.PopClicked());
  Release();
  button.SetInteractable(false);
  Tap(kMiddle);
  EXPECT_FALSE(button.PopClicked());
}

TEST_F(WidgetTest, AToggleSlidesAcrossInItsDuration) {
  auto& toggle = Add<ToggleButton>();
  toggle.baseImage = face;
  toggle.innerImage = AddPart();
  toggle.ManualStart(true);
  // The press alone flips the toggle; no release is needed.
  Press(kMiddle);
  toggle.ManualUpdate(0.125f);
  EXPECT_EQ(toggle.innerImage->Rectangle().position.x, 32);
  // The time now adds up to 0.325, past the end of the slide, and the inner image stops at 0
  // instead of overshooting.
  toggle.ManualUpdate(0.2f);
  EXPECT_EQ(toggle.innerImage->Rectangle().position.x, 0);
  EXPECT_EQ(face->color, toggle.offBaseColor);
}

TEST_F(WidgetTest, ARewardButtonFiresOnlyWhenItCanPay) {
  auto& button = Add<RewardButton>();
  button.baseImage = face;
  button.movieIcon = AddPart();
  button.loadingIcon = AddPart();
  std::vector<int> fired;
  button.ManualStart([&fired](int id) { fired.push_back(id); }, /*free=*/false, "", 7, nullptr);

  // With no ad ready and no free reward the tap is ignored, the face is tinted and the loading
  // icon turns, here 90 degrees in a quarter of a second.
  button.ManualUpdate(/*rewardedReady=*/false, 0.25f);
  Tap(kMiddle);
  EXPECT_THAT(fired, IsEmpty());
  EXPECT_EQ(face->color, button.inactiveColorTint);
  EXPECT_NEAR(ToEuler(button.loadingIcon->Object().LocalRotation()).z, 90, 0.01);

  // A free reward needs no ad, so the button fires although none is ready, and does so on the
  // press.
  button.ToFree();
  button.ManualUpdate(/*rewardedReady=*/false, 0);
  Press(kMiddle);
  EXPECT_THAT(fired, ElementsAre(7));
  EXPECT_EQ(face->color, kWhite);
  Release();

  int drags = 0;
  // With a drag handler set, a swipe goes to the handler, once for the whole movement, and does
  // not fire the button.
  button.EnableClick([&drags](const PointerEvent&) { ++drags; }, nullptr);
  Swipe(kMiddle, kMiddle + 100.0f);
  EXPECT_EQ(drags, 1);
  Tap(kMiddle);
  // A button already marked as pressed ignores the tap, so the second 7 comes from the tap before.
  button.SetPressed(true);
  Tap(kMiddle);
  EXPECT_THAT(fired, ElementsAre(7, 7));
}

TEST_F(WidgetTest, TheInstructionEasesOutAndStartsOver) {
  auto& instruction = Add<Instruction>();
  instruction.root = face->Object();
  instruction.fingerImage = AddPart();
  instruction.end = {0, 100};
  instruction.moveDuration = 2;
  instruction.Show();
  // Three seconds of a two-second move are one second into the second round. Halfway, easing out
  // gives 1 - 0.5 * 0.5 = 0.75, hence 75 of 100, while the finger has faded to 0.25.
  instruction.ManualUpdate(3);
  EXPECT_EQ(instruction.fingerImage->Rectangle().position, Vec2(0, 75));
  EXPECT_EQ(instruction.fingerImage->color.a, 0.25f);
}

TEST_F(WidgetTest, TheCompletePictureStartsHiddenAndPopsUp) {
  auto& complete = Add<LevelComplete>();
  complete.main = AddPart();
  complete.back = AddPart();
  RunFrames();
  EXPECT_FALSE(complete.main->IsEnabled());
  complete.Show();
  RunSeconds(0.25f);
  // Scale and alpha approach their targets exponentially, at rates of 16, 12 and 4 a second over
  // 0.25 seconds. The tight tolerance holds only if the steps multiply to the same result whatever
  // the frame length.
  EXPECT_NEAR(complete.main->Object().LocalScale().x, 1 - std::exp(-4), 1e-3);
  EXPECT_NEAR(complete.back->Object().LocalScale().x, 1.2 * (1 - std::exp(-3)), 1e-3);
  EXPECT_NEAR(complete.back->color.a, std::exp(-1), 1e-3);
}

TEST_F(WidgetTest, ASoundPlayerPlaysWhenActivatedIfThereIsASoundManager) {
  // Added before Start, when there is no sound manager yet, so this activation plays nothing. The
  // one after Start gives the single expected sound.
  face->Object().Add<SoundPlayer>([](SoundPlayer& player) { player.clipNames = {"cat01", "cat02"}; });
  Start();
  face->Object().SetActive(false);
  face->Object().SetActive(true);
  RunFrames(3);
  EXPECT_THAT(SoundsPlayed(), ElementsAre(StartsWith("cat")));
}

TEST_F(WidgetTest, DebugTextLaysGlyphsOutFromTheTopLeft) {
  // An atlas in which each glyph is a block whose redness is its code.
  Bitmap atlas{.width = 128, .height = 128};
  for (int i = 0; i < 128 * 128; ++i) {
    // The atlas has 16 x 16 blocks of 8 pixels, numbered by row. 'A' is 65, so its block is in row
    // 4, column 1.
    const auto code = static_cast<uint8_t>(i / 128 / 8 * 16 + i % 128 / 8);
    atlas.pixels.insert(atlas.pixels.end(), {code, 0, 0, 255});
  }
  face->SetEnabled(false);
  auto& text = AddRect(*face, "Text").Add<DebugText>();
  text.fontTexture = Sprite::FromBitmap(atlas);
  text.backGroundColor = kWhite;
  text.SetText("A z\n!");

  const Bitmap picture = engine->Screenshot();
  const auto codeAt = [&picture](int column, int line) {
    const int x = 340 + 8 + 17 * column + 8;
    const int y = 970 + 8 + 36 * line + 16;
    return std::lround(picture.At(x / 2, y / 2).r * 255);
  };
  EXPECT_EQ(codeAt(0, 0), 'A');
  // A space is not drawn from the atlas, where its block would read 32; the white background shows
  // at half strength.
  EXPECT_EQ(codeAt(1, 0), 127) << "the background";
  EXPECT_EQ(codeAt(2, 0), 'z');
  EXPECT_EQ(codeAt(0, 1), '!');
}

}  // namespace
