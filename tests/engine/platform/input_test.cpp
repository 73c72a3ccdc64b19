/*
 * Feeds raw pointer and key events to the current Input and checks what a game reads from it frame
 * by frame. Events sent between two frames are taken in by the next one, so most tests send a
 * burst, call `Next()` and compare its text. The viewport test at the end is plain arithmetic and
 * needs no engine.
 */
#include "engine/platform/input.h"

#include "support/engine_test.h"

namespace {

class InputTest : public EngineTest {
 protected:
  /// Runs a frame and spells out the primary pointer.
  std::string Next() {
    RunFrames();
    return fmt::format("{}{}{}{}", Input::Pressed() ? "pressed " : "", Input::Held() ? "held " : "",
                       Input::Released() ? "released " : "", Input::Position().x);
  }

  Input& input = Input::Current();
};

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreBothSeen) {
  input.OnPointerDown(Pointer::kMouse, {5, 0});
  input.OnPointerUp(Pointer::kMouse, {5, 0});
  EXPECT_EQ(Next(), "pressed held released 5");
  EXPECT_EQ(Next(), "5");
}

// Press and release lie apart here, so the release waits a frame and both ends can be read; the
// later move to 200 waits one more.
TEST_F(InputTest, AWholeSwipeInsideOneLongFrameKeepsItsTwoEnds) {
  input.OnPointerDown(Pointer::kMouse, {5, 0});
  input.OnPointerMove(Pointer::kMouse, {50, 0});
  input.OnPointerUp(Pointer::kMouse, {90, 0});
  input.OnPointerMove(Pointer::kMouse, {200, 0});
  EXPECT_EQ(Next(), "pressed held 5");
  EXPECT_EQ(Next(), "released 90");
  EXPECT_EQ(Next(), "200");
}

TEST_F(InputTest, ASecondFingerDoesNotDisturbTheFirst) {
  input.OnPointerDown(0, {5, 0});
  input.OnPointerDown(1, {700, 0});
  EXPECT_EQ(Next(), "pressed held 5");
  EXPECT_EQ(Input::TouchCount(), 2);
  input.OnPointerUp(0, {6, 0});
  EXPECT_EQ(Next(), "released 6");
  input.OnPointerMove(1, {800, 0});
  input.OnPointerUp(1, {800, 0});
  // The second finger does not take over once the first has lifted: the position stays at 6.
  EXPECT_EQ(Next(), "6");
  Next();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, LosingFocusReleasesThePointerAndTheKeysOnce) {
  input.OnKey(Key::W, true);
  Press({5, 0});
  EXPECT_EQ(Input::Value(InputAxis::Vertical), 1);
  input.ReleaseAll();
  EXPECT_EQ(Next(), "released 5");
  EXPECT_EQ(Input::Value(InputAxis::Vertical), 0);
  // The real release arrives after the forced one and must not be told again.
  input.OnPointerUp(Pointer::kMouse, {5, 0});
  EXPECT_EQ(Next(), "5");
}

TEST(ViewportTest, ThePictureKeepsItsShapeInAnyWindow) {
  const Viewport wide = Viewport::Letterboxed({1920, 1170});
  // The height of 1170 allows a width of 540, which leaves (1920 - 540) / 2 = 690 on either side.
  // In the tall window below, (2000 - 1170) / 2 = 415.
  EXPECT_EQ(wide.size, glm::ivec2(540, 1170));
  EXPECT_EQ(wide.origin, glm::ivec2(690, 0));
  EXPECT_EQ(Viewport::Letterboxed({540, 2000}).origin, glm::ivec2(0, 415));
}

}  // namespace
