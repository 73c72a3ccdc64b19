/*
 * Checks the HUD and the screens laid over the game: level number, results, game over,
 * transitions, notices, guide, sound switch and economy buttons. Tests call the UI manager or tap
 * a button, let time run, and read back texts, colours and visibility. Many shorten or fix a
 * duration first, so that the state after a given number of seconds can be worked out. Changes to
 * the level table are made either before a launch or just before the call that reads them.
 */
#include "engine/ui/ui.h"
#include "flow/game_sound.h"
#include "interface/audio_toggle_button.h"
#include "interface/elements.h"
#include "interface/happening_result_ui.h"
#include "interface/interface_test.h"
#include "interface/swipe_guide_ui.h"
#include "presentation/happenings/happening_result_data.h"
#include "services/sound/sound_manager.h"

using testing::Contains;
using testing::ElementsAre;

class UIManagerTest : public InterfaceTest {
 protected:
  /// What the player reads there; empty when it is hidden.
  static std::string Reads(Handle<Label> label) { return IsOnScreen(label) ? label->Text() : ""; }
  // Hidden slots are left out, so the result gives both the number of slots in use and their
  // order.
  static std::vector<std::string> Badges() {
    std::vector<std::string> badges;
    for (const auto& slot : Ui().happeningResultUI->slots) {
      if (IsShown(slot.slotObject)) badges.push_back(slot.badgeText->Text());
    }
    return badges;
  }
};

TEST_F(UIManagerTest, TheLevelNumberStopsAtTheTopAndGivesWayToTheCoins) {
  table->enableZumoClipMode = false;
  Launch();
  for (const auto& [level, text] : {std::pair{9998, "Level 9998"}, {9999, "Level 9999+"}, {12000, "Level 9999+"}}) {
    Ui().UpdateLevelDisplay(level, 0);
    EXPECT_EQ(Reads(Ui().currentLevelText), text);
  }
  EXPECT_FALSE(IsShown(Ui().headerCoinPanel));

  table->enableZumoClipMode = true;
  // Launches again, since the choice between level number and coins is checked on a fresh start
  // with the changed table.
  ComeBackAfter(0s);
  EXPECT_FALSE(IsShown(Ui().currentLevelText));
  EXPECT_TRUE(IsShown(Ui().headerCoinPanel));
}

TEST_F(UIManagerTest, APerfectClearHasItsOwnScreenWhereThereIsOne) {
  Launch();
  Ui().ShowLevelCompleteUI("Done", true);
  EXPECT_EQ(Reads(Ui().perfectText), "PERFECT!");
  // The two queries differ here: the first means the ordinary screen alone, the second is also
  // true for the perfect one.
  EXPECT_FALSE(Ui().IsShowingLevelCompleteUI());
  EXPECT_TRUE(Ui().IsLevelCompleteUIVisible());
  Ui().ResetAllUI();
  EXPECT_FALSE(Ui().IsLevelCompleteUIVisible());

  // With no perfect screen assigned, the same call must fall back to the ordinary screen and its
  // message.
  Ui().perfectUI = {};
  Ui().ShowLevelCompleteUI("Done", true);
  EXPECT_EQ(Reads(Ui().levelCompleteText), "Done");
}

TEST_F(UIManagerTest, BonusLinesFollowTheTable) {
  table->riskyDiveBonusValue = 3;
  Launch();
  // The result panel is taken away so that the separate bonus lines are used.
  Ui().happeningResultUI = {};
  const struct {
    bool risky, happenings;
    int happeningBonus;
    std::string riskyLine, happeningLine, total;
  } cases[] = {{true, false, 0, "+6", "", "+6"}, {false, false, 0, "", "", ""}, {true, true, 2, "+6", "+2", "+8"}};
  for (const auto& expected : cases) {
    table->enableRiskyDiveBonus = expected.risky;
    table->enableHappening = expected.happenings;
    Ui().ShowLevelCompleteUI("Done", false, 2, expected.happeningBonus);
    RunFrames();
    EXPECT_EQ(Reads(Ui().riskyDiveBonusCountText), expected.riskyLine);
    EXPECT_EQ(Reads(Ui().happeningBonusCountText), expected.happeningLine);
    EXPECT_EQ(Reads(Ui().totalBonusText), expected.total);
  }
}

TEST_F(UIManagerTest, TheResultPanelListsWhatPaidForAsLongAsItHasSlots) {
  table->enableHappening = true;
  Launch();
  Ui().ShowLevelCompleteUI("Done", false, 2);
  EXPECT_THAT(Badges(), ElementsAre("1"));
  EXPECT_EQ(Reads(Ui().happeningResultUI->totalCoinText), "+3");
  EXPECT_FALSE(IsShown(Ui().movieCoinRewardUI));

  const SpriteRef icon = Sprite::Disc();
  Ui().happeningResultUI->ShowResult(
      {.diveCount = 1,
       .riskyDiveReward = 3,
       .happenings = {{icon, 4}, {icon, 0}, {nullptr, 9}, {icon, 5}, {icon, 6}, {icon, 7}, {icon, 8}}});
  // The happening that paid 0 and the one without an icon take no slot. The dive, the risky dive
  // and four happenings fill the six there are, so the 8 is dropped.
  EXPECT_THAT(Badges(), ElementsAre("1", "3", "4", "5", "6", "7"));
}

TEST_F(UIManagerTest, GameOverFadesInEvenWhileTimeStandsStill) {
  Launch();
  Ui().fadeInDuration = 1;
  // With game time stopped, a fade that counted scaled time would stay at its first frame.
  Time::SetScale(0);
  Ui().ShowGameOverUI();
  EXPECT_EQ(Reads(Ui().gameOverText), "失敗");
  EXPECT_EQ(Ui().backgroundImage->color, kTransparent);
  RunSeconds(0.5f);
  // Half of the one-second fade has passed.
  EXPECT_NEAR(Ui().gameOverText->color.a, 0.5, 0.05);
  RunSeconds(0.6f);
  EXPECT_EQ(Ui().backgroundImage->color, kBlack.WithAlpha(Ui().targetBackgroundAlpha));
  EXPECT_EQ(Ui().gameOverText->color, kWhite);

  Time::SetScale(1);
  Ui().HideGameOverUI(true);
  // The fade-out has only begun, so the screen still counts as showing.
  EXPECT_TRUE(Ui().IsShowingGameOverUI());
  RunSeconds(0.6f);
  EXPECT_FALSE(Ui().IsShowingGameOverUI());
}

TEST_F(UIManagerTest, TheGameOverScreenIsClearedWhileOnAndShowsNothingBeforeItsFade) {
  Launch();
  ASSERT_FALSE(Ui().IsShowingGameOverUI());
  std::vector<std::pair<bool, int>> whileCleared;  // Whether the screen was on, and in which frame.
  // The log entries are written inside ShowGameOverUI, so listening to them gives a look at the
  // middle of the call. The list is declared before the subscription and thus outlives it.
  const Subscription listener = Log::Listen([&](const LogEntry& entry) {
    if (entry.text.find("[PrepareFade]") == std::string_view::npos) return;
    whileCleared.emplace_back(Ui().gameOverUI->IsActive(), Time::FrameCount());
  });
  const int frame = Time::FrameCount();
  Ui().ShowGameOverUI();
  // Two entries are expected, both with the screen already active and in the frame of the call
  // itself.
  EXPECT_THAT(whileCleared, ElementsAre(std::pair(true, frame), std::pair(true, frame)));
  EXPECT_EQ(Ui().backgroundImage->color, kTransparent);
  EXPECT_EQ(Ui().gameOverText->color.a, 0);
  EXPECT_FALSE(IsShown(Ui().gameOverImage));
}

TEST_F(UIManagerTest, ALevelTransitionCanFadeInFromItsOwnCallback) {
  Launch();
  int arrivals = 0;
  // Handed to the fade-out as its callback, so the fade-in starts while the fade-out is just
  // finishing; the manager must already accept a new fade at that point.
  const auto fadeIn = [&] { Ui().StartLevelTransitionFadeIn([&] { ++arrivals; }); };
  Ui().StartLevelTransitionFadeOut(fadeIn);
  // The callback of a skipped fade must not run either, hence the failure inside it.
  Ui().StartLevelTransitionFadeOut([] { FAIL() << "a second fade-out is skipped"; });
  RunSeconds(0.5f);
  EXPECT_GT(Ui().levelTransitionFadeImage->color.a, 0.9f);
  RunSeconds(0.6f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(Ui().IsLevelTransitionFading() || IsShown(Ui().levelTransitionFadeImage));
}

TEST_F(UIManagerTest, StartingANoticeAgainReplacesTheRunningOne) {
  Launch();
  // The second round starts while the first notice is still running. Unless it were replaced, the
  // old one would go on changing the same colours and the second set of checks would not match the
  // first.
  for (int start = 0; start < 2; ++start) {
    Ui().StartFastForwardBlink();
    Ui().ShowRiskyDiveNotification();
    EXPECT_EQ(Ui().fastForwardIcon->color.a, 1);
    EXPECT_EQ(Ui().riskyDiveNotificationText->color, Color::Hex(0xFF0000));
    RunSeconds(0.55f);
    EXPECT_EQ(Ui().fastForwardIcon->color.a, 0);
    EXPECT_LT(Ui().riskyDiveNotificationText->color.r, 0.7f);
  }
  Ui().StopFastForwardBlink();
  // Waiting for a blink that must not come, so running out of time is the success. The wait also
  // takes the risky dive text past its end.
  EXPECT_FALSE(RunUntil([] { return Ui().fastForwardIcon->color.a > 0; }, 0.7f));
  EXPECT_FALSE(IsShown(Ui().riskyDiveNotificationText));
}

TEST_F(UIManagerTest, ADownwardGuideStartsLowerFlippedAndLoops) {
  Launch();
  SwipeGuideUI& guide = *Ui().swipeGuideUI;
  guide.moveDistance = 100;
  guide.animationDuration = 2;
  const float home = guide.arrowTransform->position.y;
  Ui().ShowSwipeGuideTemporary(3, false);
  // The negative vertical scale turns the arrow upside down.
  EXPECT_LT(guide.arrowTransform->Object().LocalScale().y, 0);
  RunSeconds(1.5f);
  // The arrow starts 200 below home and moves 100 in 2 seconds: 200 + 75 after 1.5 seconds. A
  // second later it is half a second into its next round, at 200 + 25.
  EXPECT_NEAR(guide.arrowTransform->position.y, home - 275, 2);
  RunSeconds(1);
  EXPECT_NEAR(guide.arrowTransform->position.y, home - 225, 2);
  RunSeconds(0.6f);
  EXPECT_FALSE(Ui().IsSwipeGuideVisible());
  // Hiding puts the arrow back; otherwise the next guide would start from where this one stopped.
  EXPECT_EQ(guide.arrowTransform->position.y, home);
}

TEST_F(UIManagerTest, TheSoundSwitchIsRemembered) {
  Launch();
  Click(Ui().audioToggleButton);
  // The default of 1 tells a stored 0 from a missing value.
  EXPECT_EQ(Store::GetInt("SoundEnabled", 1), 0);
  ComeBackAfter(0s);
  EXPECT_EQ(GameSoundManager()->MasterVolume(), -80);
  EXPECT_EQ(Ui().audioToggleButton->buttonImage->sprite, Ui().audioToggleButton->soundOffSprite);
  Click(Ui().audioToggleButton);
  EXPECT_EQ(GameSoundManager()->MasterVolume(), 0);
  EXPECT_EQ(Store::GetInt("SoundEnabled"), 1);
}

TEST_F(UIManagerTest, EachEconomyButtonIsReleasedAtItsLevel) {
  table->enableZumoClipModePhasedRelease = true;
  table->zumoClipButtonUnlockLevel = table->safeBankButtonUnlockLevel = table->realEstateButtonUnlockLevel = 2;
  Launch();
  for (const auto& [button, level] : {std::pair{Ui().zumoClipButton, &table->zumoClipButtonUnlockLevel},
                                      {Ui().bankButton, &table->safeBankButtonUnlockLevel},
                                      {Ui().realEstateButton, &table->realEstateButtonUnlockLevel}}) {
    // Lowering the level for one button must leave the next one hidden, as each follows its own
    // entry. The pointers lead into the table, so the change is there for the update that follows.
    EXPECT_FALSE(IsShown(button));
    *level = 1;
    Ui().UpdateZumoClipButtonVisibility();
    EXPECT_TRUE(IsShown(button));
  }
  RunSeconds(0.5f);
  EXPECT_TRUE(IsShown(Ui().zumoClipButtonBadge));
  Open(Ui().zumoClipButton);
  EXPECT_THAT(SoundsPlayed(), Contains("button").Times(1));

  ComeBackAfter(0s);
  // The tap is stored, so the badge does not come back after a restart.
  EXPECT_EQ(Store::GetInt("ZumoClipButton_HasTapped"), 1);
  EXPECT_FALSE(IsShown(Ui().zumoClipButtonBadge));
}

TEST_F(UIManagerTest, AnEconomyScreenTakesThePointerAndBringsItsMusic) {
  Launch();
  const struct {
    Handle<Button> open, back;
    std::string_view music;
  } screens[] = {{Ui().zumoClipButton, Ui().zumoClipBackButton, "BGM_ZumoClip"},
                 {Ui().bankButton, Ui().safeBankBackButton, "BGM_bunk"},
                 {Ui().realEstateButton, Estate().backButton, "BGM_bunk"}};
  // A spot where the HUD has nothing to hit. While a screen is open something must catch the
  // pointer there, so that touches do not reach the game behind it.
  const Vec2 emptySpot{10, 1170};
  for (const auto& screen : screens) {
    Open(screen.open);
    // The leading colons are needed because the fixture's own Ui() hides the namespace of that
    // name.
    EXPECT_TRUE(::Ui::ObjectAt(emptySpot));
    EXPECT_EQ(GameSoundManager()->BgmName(), screen.music);
    Open(screen.back);
    EXPECT_FALSE(::Ui::ObjectAt(emptySpot));
    EXPECT_EQ(GameSoundManager()->BgmName(), "BGM");
  }
}
