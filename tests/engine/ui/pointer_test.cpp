/*
 * Plays fingers and a mouse against buttons, toggles and scroll views, and checks who receives the
 * press. Input goes in through gestures such as Tap() and Swipe(), or straight into Input followed
 * by RunFrames(), and shows in the shared click counter, in widget state or in what a Spy has
 * heard. Positions are screen pixels counted from the bottom left, and most widgets sit around
 * kMiddle.
 */
#include "engine/platform/input.h"
#include "engine/ui/builders.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

const Vec2 kMiddle{540, 1170};
const Vec2 kAside{100, 100};

/// Writes down what it hears.
class Spy : public Component, public PointerReceiver {
 public:
  std::vector<std::string> heard;

  void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
};

class ClaimsEverything : public Raycaster {
 public:
  int pressedFrames = 0;

  // Offers its own object as a hit wherever the pointer is, and counts the calls made while it is
  // down. A receiver on the same object, such as a Spy, then hears the events that come through.
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override {
    pressedFrames += pointer.isDown;
    hits.push_back({.object = Object(), .distance = 10});
  }
};

class UiPointerTest : public EngineTest {
 protected:
  // Buttons made here share one counter, so clicks tells how many were clicked but not which.
  Button& CountingButton(UiParent parent, const Place& place = Place::Centered({300, 120})) {
    Button& button = AddButton(parent, "Button", place, nullptr);
    button.onClick.Add([this] { ++clicks; });
    return button;
  }

  // Twenty tiles of 300x300 in two columns make ten rows, 3000 high. The view shows 1000 of that,
  // which leaves 2000 to scroll.
  ScrollView& TenRowsOfButtons() {
    ScrollView& view = AddScrollGrid(canvas, "List", Place::Centered({600, 1000}), 2, {300, 300}, {});
    for (int i = 0; i < 20; ++i) CountingButton(*view.content);
    return view;
  }

  SceneObject& canvas = AddCanvas(Scene::Create("Canvas")).Object();
  int clicks = 0;
};

TEST_F(UiPointerTest, AButtonClicksOnlyWhenThePressBeginsAndEndsOnIt) {
  Button& button = CountingButton(canvas);
  // One swipe leaves the button and the next one arrives on it. Neither may count as a click.
  Swipe(kMiddle, kAside);
  Swipe(kAside, kMiddle);
  EXPECT_EQ(clicks, 0);

  // The button reaches 150 from its middle. Below a scale of 0.95 its picture reaches less than
  // 142.5, yet a release at 148 must still click.
  Press(kMiddle + Vec2(148, 0));  // The rim, which the squeezed picture no longer covers.
  RunSeconds(0.3f);
  EXPECT_LT(button.DrawnScale(), 0.95f);
  Release();
  EXPECT_EQ(clicks, 1);
  RunSeconds(1);
  EXPECT_EQ(button.DrawnScale(), 1);

  // Both events arrive before a frame runs, so no frame ever sees the finger held down.
  Input::Current().OnPointerDown(0, kMiddle);
  Input::Current().OnPointerUp(0, kMiddle);
  RunFrames();
  EXPECT_EQ(clicks, 2) << "a finger's tap within one frame";
}

TEST_F(UiPointerTest, WhatSwitchesAButtonOffDecidesWhetherItStillCatchesThePointer) {
  struct Case {
    const char* name;
    void (*switchOff)(Button&, UiGroup&, Canvas&);
    bool catches;
  };
  // What is merely not interactable still swallows the press, so that nothing behind it reacts;
  // what is hidden or does not block lets it through. No row may click.
  const Case cases[] = {
      {"button", [](Button& button, UiGroup&, Canvas&) { button.interactable = false; }, true},
      {"group", [](Button&, UiGroup& group, Canvas&) { group.interactable = false; }, true},
      {"no blocking", [](Button&, UiGroup& group, Canvas&) { group.blocksHits = false; }, false},
      {"inactive", [](Button&, UiGroup& group, Canvas&) { group.Object().SetActive(false); }, false},
      {"scaled away", [](Button& button, UiGroup&, Canvas&) { button.Object().SetLocalScale({}); }, false},
      {"canvas", [](Button&, UiGroup&, Canvas& root) { root.SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    Canvas& root = AddCanvas(Scene::Create("Case"));
    auto& group = AddRect(root, "Group").Add<UiGroup>();
    c.switchOff(CountingButton(group), group, root);
    Press(kMiddle);
    EXPECT_EQ(Ui::IsPointerOverUi(), c.catches) << c.name;
    Release();
    EXPECT_EQ(clicks, 0) << c.name;
    // Without this, a button left from an earlier row would catch the pointer in the rows that
    // expect nothing there.
    root.Object().DestroyNow();
  }
}

TEST_F(UiPointerTest, TheForemostGraphicThatTakesHitsWins) {
  Canvas& front = AddCanvas(Scene::Create("Front"), 5);
  Canvas& between = AddCanvas(Scene::Create("Between"), 1);
  AddBackdrop(between, "Backdrop", kTransparent);
  AddButton(front, "Earlier", Place::Centered({600, 100}), nullptr);
  AddButton(front, "Later", Place::Centered({400, 100}), nullptr).Object().SetLocalRotation(Euler(0, 0, 45));
  AddImage(front, "Decoration", Place::Fill(), nullptr);

  EXPECT_EQ(Ui::ObjectAt(kMiddle)->name, "Later");
  // Turned by 45 degrees, the 400x100 button runs up to the right. (120, 120) is about 170 along
  // its length, inside the 200 it reaches. (150, 0) lies 106 across it, beyond its half height of
  // 50, and falls to the wider button. The decoration on top takes no hits, while the transparent
  // backdrop does.
  EXPECT_EQ(Ui::ObjectAt(kMiddle + Vec2(120, 120))->name, "Later");
  EXPECT_EQ(Ui::ObjectAt(kMiddle + Vec2(150, 0))->name, "Earlier");
  EXPECT_EQ(Ui::ObjectAt(kMiddle + Vec2(-120, 120))->name, "Backdrop");
}

TEST_F(UiPointerTest, AClickThatDestroysItsButtonIsStillOverTheInterfaceInThatFrame) {
  Button& button = CountingButton(canvas);
  button.onClick.Add([object = Handle<SceneObject>(button.Object())] { object->DestroyNow(); });
  Input::Current().OnPointerDown(0, kMiddle);
  Input::Current().OnPointerUp(0, kMiddle);
  RunFrames();
  EXPECT_EQ(clicks, 1);
  // The answer holds for what the pointer met in this frame, even though the button is gone by
  // now. The next press finds nothing there.
  EXPECT_TRUE(Ui::IsPointerOverUi());

  Press(kMiddle);
  EXPECT_FALSE(Ui::IsPointerOverUi());
}

TEST_F(UiPointerTest, AToggleFlipsItsMarkAndReportsOnlyRealChanges) {
  Toggle& toggle = AddToggle(canvas, "Toggle", Place::Centered(Vec2(120)), kWhite, kBlack);
  std::vector<bool> changes;
  toggle.onChange.Add([&changes](bool on) { changes.push_back(on); });
  EXPECT_FALSE(toggle.mark->IsActive());

  Tap(kMiddle);
  EXPECT_TRUE(toggle.mark->IsActive());
  toggle.SetOn(true);
  Tap(kMiddle);
  toggle.SetOnSilently(true);
  // The two taps are reported. SetOn(true) on a toggle that is already on changes nothing, and the
  // silent setter tells nobody.
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(UiPointerTest, ARaycasterSeesEveryPressAndGetsThoseThatNoGraphicTakes) {
  SceneObject& catcher = Scene::Create("Catcher");
  auto& raycaster = catcher.Add<ClaimsEverything>();
  auto& spy = catcher.Add<Spy>();
  CountingButton(canvas);

  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(raycaster.pressedFrames, 0);
  Tap(kAside);
  // Three events and no more prove that the first tap, which the button took, never reached the
  // spy.
  EXPECT_THAT(spy.heard, ElementsAre("down", "up", "click"));
}

TEST_F(UiPointerTest, ADragScrollsInsteadOfClickingThenCoastsAndStopsAtTheEnd) {
  ScrollView& view = TenRowsOfButtons();
  ASSERT_EQ(view.MaxOffset(), 2000);
  // The list ends 500 below the middle. A row is laid out at 600 but clipped away.
  Tap(kMiddle + Vec2(100, -600));
  EXPECT_EQ(clicks, 0) << "what is clipped away takes no hits";
  Swipe(kMiddle + Vec2(100, 0), kMiddle + Vec2(100, 10));
  EXPECT_EQ(clicks, 1) << "a tap may wobble";

  Swipe(kMiddle + Vec2(100, -100), kMiddle + Vec2(100, 200));
  EXPECT_EQ(clicks, 1);
  // The content follows the finger's 300 pixels, with some tolerance for the start of the drag.
  // What is added after the release comes from coasting.
  EXPECT_NEAR(view.Offset(), 300, 60);
  RunSeconds(0.5f);
  EXPECT_GT(view.Offset(), 500);
  Press(kMiddle + Vec2(100, 0));
  const float caughtAt = view.Offset();
  RunSeconds(0.5f);
  EXPECT_EQ(view.Offset(), caughtAt) << "a finger on a tile stops the coasting";
  Release();

  view.ScrollTo(1900);
  Press(kMiddle);
  DragTo(kMiddle + Vec2(0, 900));
  // The finger asks for 1900 + 900 = 2800, but past the end at 2000 the content follows only in
  // part. Letting go brings it back to exactly 2000.
  EXPECT_THAT(view.Offset(), testing::AllOf(testing::Gt(2000), testing::Lt(2300)));
  Release();
  RunSeconds(2);
  EXPECT_EQ(view.Offset(), 2000);
}

TEST_F(UiPointerTest, TheWheelScrollsTheViewUnderTheMouse) {
  ScrollView& view = TenRowsOfButtons();
  const auto turn = [&](Vec2 at, float notches) {
    Input::Current().OnPointerMove(Pointer::kMouse, at);
    Input::Current().OnWheel(notches);
    RunFrames();
    return view.Offset();
  };
  EXPECT_EQ(turn(kAside, -2), 0);
  EXPECT_EQ(turn(kMiddle, -2), 2 * view.wheelStep);
  // Nine notches back are more than the two turned before, so the offset stops at the start
  // instead of going negative.
  EXPECT_EQ(turn(kMiddle, 9), 0);
}

}  // namespace
