/*
 * Builds the game's screens in a scene and checks them as a player meets them, by pointer hits,
 * active objects and pixels. The fixture's constructor loads the scene and keeps the UIManager in
 * ui, through which the tests show and hide things. ShowEverything activates hidden objects as
 * well, so that screens which are normally apart are tested together.
 */
#include "content/screens/screens.h"

#include "content/services/service_layer.h"
#include "diver/aiming/arrow_jump_input_ui.h"
#include "engine/platform/screen.h"
#include "engine/ui/builders.h"
#include "engine/ui/ui.h"
#include "interface/ui_manager.h"
#include "support/engine_test.h"

namespace {

class ScreensTest : public EngineTest {
 protected:
  ScreensTest() {
    Scene::Load([this] { BuildScreens(*(ui = Scene::Create("Managers").Add<UIManager>())); });
    RunFrames();
  }

  void ShowEverything() {
    for (const Handle<SceneObject> object : Scene::Objects(Inactive::Include)) object->SetActive(true);
    RunSeconds(1);
  }

  Handle<UIManager> ui;
};

TEST_F(ScreensTest, OnlyButtonsCatchThePointerAndEachIsLargeEnoughAndUncovered) {
  ShowEverything();
  for (const Handle<Graphic> graphic : Scene::FindAll<Graphic>(Inactive::Include)) {
    // Holds both ways: a button must take hits, and a graphic without one must let them through.
    EXPECT_EQ(graphic->takesHits, static_cast<bool>(graphic->Object().Get<Button>())) << graphic->Object().name;
  }

  const Rect aboveBanner{{0, kBannerHeight}, Screen::Size()};
  const auto buttons = Scene::FindAll<Button>();
  ASSERT_FALSE(buttons.empty());
  for (const Handle<Button> button : buttons) {
    SCOPED_TRACE(button->Object().name);
    const Rect rect = UiRect::ScreenRectOf(button->Object());
    EXPECT_GE(std::min(rect.Size().x, rect.Size().y), 120);
    // One unit inside two opposite corners, because a place on the border itself might not count
    // as a hit.
    for (const Vec2& corner : {rect.min + 1.0f, rect.max - 1.0f}) {
      EXPECT_TRUE(aboveBanner.Contains(corner));
      // Fails if another object lies on top and would take the press.
      EXPECT_EQ(Ui::ObjectAt(corner), Handle<SceneObject>(button->Object()));
    }
  }
}

TEST_F(ScreensTest, BonusLinesComeAndGoWithEitherScreenOfAClear) {
  for (const bool isPerfect : {false, true}) {
    ui->ShowLevelCompleteUI("Done", isPerfect, 0, 2);
    RunFrames();
    EXPECT_TRUE(ui->totalBonusText->Object().IsActive());
    ui->HideLevelCompleteUI();
    RunFrames();
    EXPECT_FALSE(ui->totalBonusText->Object().IsActive());
  }
}

TEST_F(ScreensTest, TheMiddleOfTheScreenIsBareUntilSomethingIsShownAndAgainAfterAReset) {
  // White behind the screens makes a pixel of another colour a sign that something is shown.
  AddBackdrop(AddCanvas(Scene::Create("Sea"), -1), "Sea", kWhite);
  const auto isBare = [this] {
    // Gives things time to finish appearing or fading before the picture is taken.
    RunSeconds(0.6f);
    const Bitmap picture = engine->Screenshot();
    // Samples each fourth pixel of the middle three fifths: with a height of 1000, rows 200 to
    // 796. The top and bottom fifths are left out.
    for (int y = picture.height / 5; y < picture.height * 4 / 5; y += 4) {
      for (int x = 0; x < picture.width; x += 4) {
        if (picture.At(x, y) != kWhite) return false;
      }
    }
    return true;
  };
  const std::pair<const char*, std::function<void()>> shows[] = {
      {"clear", [this] { ui->ShowLevelCompleteUI("✅ Cove 完了！"); }},
      {"perfect", [this] { ui->ShowLevelCompleteUI("", true); }},
      {"failure", [this] { ui->ShowGameOverUI(); }},
      {"failure picture", [this] { ui->ShowFailedImageForAd(); }},
      {"underwater", [this] { ui->ShowUnderwaterOverlay(); }},
      {"risky dive", [this] { ui->ShowRiskyDiveNotification(); }},
      {"swipe guide", [this] { ui->ShowSwipeGuide(); }},
      {"gauge", [] { ArrowJumpInputUI::Instance->Show({}); }},
  };
  // Proves the start is bare; otherwise the checks after each show would mean nothing.
  ASSERT_TRUE(isBare());
  for (const auto& [name, show] : shows) {
    show();
    EXPECT_FALSE(isBare()) << name;
    ui->ResetAllUI();
    // The guide and the gauge are hidden by their own calls, beside the general reset.
    ui->HideSwipeGuide();
    ArrowJumpInputUI::Instance->Hide();
    EXPECT_TRUE(isBare()) << name;
  }
}

}  // namespace
