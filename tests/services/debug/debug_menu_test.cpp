/*
 * Works the debug menu through simulated taps and checks what it shows and what its buttons set
 * off. The menu opens when a digit code is tapped on an unmarked three by three grid that covers
 * the screen, which `Open` does right after starting the service. A test that needs a stored
 * record or a scripted review therefore has to prepare it before calling `Open`. The last test
 * feeds raw finger events to the full-screen handler, which is updated by hand.
 */
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/builders.h"
#include "engine/ui/ui.h"
#include "services/debug/debug_menu_base.h"
#include "services/debug/fps_view.h"
#include "services/full_screen_input_handler.h"
#include "services/sdk/local_ad_screens.h"
#include "services/service_test.h"

namespace {

constexpr std::string_view kCode = "79317931";

class DebugMenuTest : public ServiceTest {
 protected:
  // Gives the centre of a digit's cell; only '1' to '9' have one. For '7' the index is 6, so
  // column 0 and row 2, which gives (0.5, 2.5) thirds of the screen.
  static Vec2 Key(char digit) {
    const int index = digit - '1';
    return (Vec2(index % 3, index / 3) + 0.5f) * Screen::Size() / 3.0f;
  }
  void TapKeys(std::string_view digits) {
    for (const char digit : digits) Tap(Key(digit));
  }
  // The menu object may not exist before the code is entered, so it is looked up before it is
  // asked.
  static bool IsOpen() { return Scene::Find<DebugMenuBase>() && Scene::Find<DebugMenuBase>()->Visible(); }

  DebugMenuBase& Open() {
    Start();
    TapKeys(kCode);
    return *Scene::Find<DebugMenuBase>();
  }
};

TEST_F(DebugMenuTest, OnlyTheLastTapsCountAndADragIsOneTap) {
  Start();
  // The last eight digits differ from the code in the final one alone, so the menu has to stay
  // shut.
  TapKeys("5579317935");
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Ui::IsPointerOverUi());
  EXPECT_FALSE(service->canvas->IsEnabled());

  TapKeys("793");
  // The swipe counts as one tap on the cell where it starts and supplies the 1 between "793" and
  // "7931". The tap at x = -5 is off the screen and must add no digit, or the code would be
  // broken.
  Swipe(Key('1'), Key('9'));
  Tap(Vec2(-5, 100));
  TapKeys("7931");
  EXPECT_TRUE(IsOpen());
}

TEST_F(DebugMenuTest, FingersEnterTheCodeToo) {
  Start();
  for (const char digit : kCode) {
    Input::Current().OnPointerDown(0, Key(digit));
    // The finger rests for four frames and is then gone for one, so a held finger must enter its
    // digit only once.
    RunFrames(4);
    Input::Current().OnPointerUp(0, Key(digit));
    RunFrames();
  }
  EXPECT_TRUE(IsOpen());
}

TEST_F(DebugMenuTest, ShowsTheStateOfTheInstallation) {
  const DebugMenuBase& menu = Open();
  EXPECT_THAT(menu.versionsText->Text(), MatchesRegex("app: [0-9.]+\nbuild: [1-9][0-9]*\nengine: [0-9.]+"));
  EXPECT_EQ(menu.resolutionText->Text(), "644 x 1396 250dpi");
  EXPECT_EQ(menu.physicsFpsText->Text(), "PhysicsFps: 50.0");
  // Two of the six slots are filled. The interval group is drawn, so either 30 or 60 will do.
  EXPECT_THAT(menu.testGroupText->Text(), MatchesRegex("0: LevelTable_20\n1: AdInterval_[36]0\n2: \n3: \n4: \n5: \n"));

  Log::Error("something broke");
  TakeErrors();
  ASSERT_TRUE(RunUntil([&] { return menu.errorText->Text() == "something broke"; }));
  // The error text is renewed only on frames whose number is a multiple of 64, so the wait has to
  // end on one of them.
  EXPECT_EQ(Time::FrameCount() % 64, 0);
}

TEST_F(DebugMenuTest, TheSwitchesShowTheFrameRateAndTheLevelButtons) {
  const DebugMenuBase& menu = Open();
  std::string moves;
  service->OnPrevLevelButton = [&moves] { moves += '<'; };
  service->OnNextLevelButton = [&moves] { moves += '>'; };
  Tap(*menu.fpsToggle);
  Tap(*menu.lvMoveToggle);
  Tap(*menu.closeButton);
  EXPECT_FALSE(IsOpen());
  Tap(*service->nextLevelButton);
  Tap(*service->prevLevelButton);
  // The next button is tapped first, hence '>' before '<'.
  EXPECT_EQ(moves, "><");
  RunSeconds(4);
  EXPECT_THAT(Scene::Find<FpsView>()->text->Text(),
              MatchesRegex("AVG: 60.0\nSPK: 60.0\n644x1396\\(250\\)\nadT: 4\\..\naa1 cs0 pFPS:50"));

  // The switches are still on from the first visit, so tapping them again turns both off. With the
  // menu closed as well nothing is left to show, and the canvas must be off.
  TapKeys(kCode);
  Tap(*menu.fpsToggle);
  Tap(*menu.lvMoveToggle);
  Tap(*menu.closeButton);
  EXPECT_FALSE(service->canvas->IsEnabled());
}

TEST_F(DebugMenuTest, TheButtonsReachTheServices) {
  const ScriptedReview& review = ScriptReview();
  review.request.Finish({});
  // The record claims that groups were assigned but lists none, so the group shown after the reset
  // comes from a new draw.
  StoreRecord(R"({"testGroupAssigned":true,"totalPlayTime":500})");
  const DebugMenuBase& menu = Open();
  const LocalAdScreens& ads = *Scene::Find<LocalAdScreens>();

  for (const auto& [button, text] : {std::pair{menu.mediationDebuggerButton, "Initialised: yes"},
                                     std::pair{menu.creativeDebuggerButton, "Interstitial impressions: 0"}}) {
    Tap(*button);
    EXPECT_TRUE(ads.report->IsActive());
    EXPECT_THAT(ads.reportText->Text(), HasSubstr(text));
    Tap(*ads.reportCloseButton);
  }

  Tap(*menu.inAppReviewButton);
  EXPECT_THAT(review.launchedFlows, SizeIs(1));

  Tap(*menu.resetSaveDataButton);
  EXPECT_EQ(StoredRecord()["totalPlayTime"], 0);
  EXPECT_THAT(menu.testGroupText->Text(), StartsWith("0: LevelTable_20"));
}

TEST_F(DebugMenuTest, TheFullScreenHandlerTracksEachFingerUntilItLeaves) {
  Start();
  auto& handler = Scene::Create("Handler").Add<FullScreenInputHandler>();
  handler.attachedCamera = Scene::Create("Camera").Add<Camera>();
  EXPECT_FALSE(handler.AnyDown());
  // The handler is not updated by the frame itself: the call must follow each frame, or it would
  // not see that frame's finger events.
  const auto step = [&] {
    RunFrames();
    handler.ManualLateUpdate();
  };

  Input::Current().OnPointerDown(0, {540, 1080});
  Input::Current().OnPointerDown(1, {100, 300});
  step();
  Input::Current().OnPointerMove(1, {208, 300});
  step();
  // The finger moved from 100 to 208, and 108 / 1080 is 0.1. The same divisor turns finger 0 at
  // (540, 1080) into the "0.50 1.00" expected below.
  EXPECT_THAT(handler.GetPointer(1)->DownNormalizedScreenPositionDelta(), IsNear(Vec2(0.1f, 0), 1e-5));
  // The main pointer is finger 1, although finger 0 went down first.
  EXPECT_EQ(handler.MainPointer().ScreenPosition(), Vec2(208, 300));
  EXPECT_TRUE(handler.MainPointer().Down());

  Input::Current().OnPointerUp(1, {208, 300});
  step();
  // The second step lets the lifted finger drop out, after which `GetPointer` gives null for it.
  step();
  // Finger 0 is still held, so `AnyDown` is true, but the main pointer does not pass over to it.
  EXPECT_FALSE(handler.MainPointer().Down());
  EXPECT_TRUE(handler.AnyDown());
  EXPECT_EQ(handler.GetPointer(1), nullptr);

  service->ShowDebugMenu();
  service->UpdateInputStateOnDebugMenu(handler);
  EXPECT_THAT(Scene::Find<DebugMenuBase>()->inputText->Text(), HasSubstr("0:D 0.50 1.00\n"));
}

}  // namespace
