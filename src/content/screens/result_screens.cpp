/*
 * Builds the two screens of a clear, the bonus lines they share, the rewards panel and the failure
 * screen, and stores their parts in the `UIManager`. The pieces are animated through `AddMotion`
 * and its helpers, which start over each time an object appears, so showing a screen is enough to
 * replay its entrance. The delays passed to them set the order in which the parts of a screen
 * arrive. Two motions also do layout work: one shows and hides the bonus lines, the other fits the
 * panel's width to its slots.
 */
#include "content/screens/result_screens.h"

#include "content/screens/widgets.h"
#include "interface/happening_result_ui.h"
#include "interface/ui_manager.h"

namespace {

constexpr std::string_view kDiveIcon = "ui/dive";
constexpr std::string_view kRiskyDiveIcon = "ui/risky_dive";

// The middle of the screen is left free for the diver.
constexpr float kHeadlineY = 560;
constexpr float kRewardsY = -625;  // Below the diver in the underwater picture.

constexpr float kSlotSide = 140;
constexpr float kSlotGap = 16;

/// Paper that bursts from the parent's centre and flutters down.
void AddConfetti(UiParent parent, int count) {
  constexpr Color kColors[] = {Theme::kSun.light, Theme::kCoral.base, kWhite, Theme::kLeaf.light, Theme::kGrape.light};
  constexpr float kGoldenAngle = 2.39996f;  // Spreads them evenly without drawing on the game's random numbers.
  constexpr float kLifetime = 2.2f;

  for (int i = 0; i < count; ++i) {
    const float angle = static_cast<float>(i) * kGoldenAngle;
    // Runs from just above 0 to just below 1. Its square root below spreads the pieces evenly over
    // the area instead of crowding them in the centre. With 24 pieces the factor on the reach
    // grows from about 0.41 to 1.06, and the 0.15 keeps the first ones from staying at the middle.
    const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const Vec2 reach = Vec2(std::cos(angle) * 560, std::sin(angle) * 400 + 100) * std::sqrt(0.15f + share);
    // Between -300 and 300 degrees per second, so that neighbouring pieces turn at different
    // speeds and in both directions.
    const float whirl = std::sin(angle * 3) * 300;
    const Handle<Image> paper =
        AddImage(parent, "Confetti", Place::Centered({34, 22}), Sprite::Rounded(6), kColors[i % 5]);
    AddMotion(*paper, [=](SceneObject& object, float seconds) {
      // The burst slows down while the fall speeds up. After 0.2 seconds a piece has covered 63%
      // of its reach and dropped about 4; at the end of its 2.2 seconds the drop is about 532.
      paper->Rectangle().position = reach * (1 - std::exp(-5 * seconds)) - Vec2(0, 110 * seconds * seconds);
      // The limits are reversed on purpose: alpha goes from 1 at 1.7 seconds down to 0 at 2.2.
      paper->SetAlpha(InverseLerp(kLifetime, kLifetime - 0.5f, seconds));
      object.SetLocalRotation(Euler(seconds * 480 + angle * kRadToDeg, 0, angle * kRadToDeg + whirl * seconds));
    });
  }
}

/// A clear's screen, with an empty stage for its headline. The result is the stage.
SceneObject& AddCelebration(SceneObject& screen, Color glow, int confettiCount) {
  // The stage has no size. It is a single point, about which the rays, the confetti, the ribbon
  // and the headline are all placed.
  SceneObject& stage = AddRect(screen, "Stage", Place::Centered({}, {0, kHeadlineY}));
  Image& rays = AddIcon(stage, "Rays", Place::Centered(Vec2(1000)), "ui/rays", glow);
  // These two can share the rays, because one sets the scale and the other the rotation.
  AddPopIn(rays);
  AddSpin(rays, -14);
  AddConfetti(stage, confettiCount);
  return stage;
}

Image& AddRibbon(SceneObject& stage, std::string_view picture, Vec2 offset) {
  Image& ribbon = AddIcon(stage, "Ribbon", Place::Centered({1020, 272}, offset), picture);
  AddPopIn(ribbon, 0.05f);
  return ribbon;
}

void AddCompleteScreen(SceneObject& canvas, UIManager& ui) {
  ui.levelCompleteUI = AddRect(canvas, "LevelComplete");
  SceneObject& stage = AddCelebration(*ui.levelCompleteUI, kWhite.WithAlpha(0.6f), 24);
  Image& ribbon = AddRibbon(stage, "ui/ribbon_blue", {0, -110});
  // A child of the ribbon, so it pops in along with it and needs no motion of its own.
  ui.levelCompleteText = AddLabel(ribbon, "Message", Place::Centered({730, 130}, {0, 30}), "", Theme::Outlined(72));
  AddPopIn(
      AddLabel(stage, "Headline", Place::Centered({900, 230}, {0, 105}), "CLEAR!", Theme::Headline(190, Theme::kSun)),
      0.12f);
}

void AddPerfectScreen(SceneObject& canvas, UIManager& ui) {
  ui.perfectUI = AddRect(canvas, "Perfect");
  SceneObject& stage = AddCelebration(*ui.perfectUI, Theme::kSun.light, 56);
  // The middle star is created last, but the delays still run from left to right: 0.18, 0.28 and
  // 0.38 seconds. It is also larger and higher than the outer two, which lean 16 degrees outwards.
  for (const float side : {-1.0f, 1.0f, 0.0f}) {
    const Place place = Place::Centered(Vec2(side == 0 ? 300 : 220), {side * 245, side == 0 ? 150 : 95});
    Image& star = AddIcon(stage, "Star", place, Icon::kStar);
    star.Object().SetLocalRotation(Euler(0, 0, side * -16));
    AddPopIn(star, 0.28f + side * 0.1f);
  }
  ui.perfectImage = AddRibbon(stage, "ui/ribbon_red", {0, -110});
  ui.perfectText = AddLabel(*ui.perfectImage, "Grade", Place::Centered({750, 170}, {0, 32}), "PERFECT!",
                            Theme::Headline(138, Theme::kSun));
  // The pulse is on the lettering, because the ribbon's scale already belongs to its pop-in.
  AddPulse(*ui.perfectText, 0.04f, 0.8f);
}

/// A row that names a reward. The result is its amount.
Label& AddBonusLine(UiParent column, std::string_view caption, std::string_view icon, float delay) {
  Image& line = AddImage(column, std::string(caption), Place::Centered({720, 112}), Theme::Pill());
  AddPopIn(line, delay);
  AddIcon(line, "Icon", Place::At(Anchor::Left, {56, 0}, Vec2(128)), icon);
  // The insets share out the 720 of the line: the caption has 140 to 460, the amount 460 to 604,
  // and the coin is centred at 656. A change to one of them has to be matched in the others.
  AddLabel(line, "Caption", Place::Fill(140, 0, 260, 0), caption, Theme::Outlined(54).Aligned(Anchor::Left));
  AddIcon(line, "Coin", Place::At(Anchor::Right, {-64, 0}, Vec2(84)), Icon::kMovieCoin);
  return AddLabel(line, "Amount", Place::Fill(460, 0, 116, 0), "+1",
                  Theme::Headline(66, Theme::kSun).Aligned(Anchor::Right));
}

void AddBonusLines(SceneObject& canvas, UIManager& ui) {
  SceneObject& holder = AddRect(canvas, "Bonuses");
  SceneObject& lines = AddColumn(holder, "Lines", Place::Centered({}, {0, kRewardsY}), 28).Object();
  // `AddBonusLine` returns the amount, so its parent is the line to show or hide. For the dive
  // only the line is handed over, and its amount is built as "+1".
  ui.movieCoinRewardUI = AddBonusLine(lines, "Dive", kDiveIcon, 0.2f).Object().Parent();
  ui.riskyDiveBonusCountText = AddBonusLine(lines, "Risky dive", kRiskyDiveIcon, 0.3f);
  ui.riskyDiveBonusUI = ui.riskyDiveBonusCountText->Object().Parent();
  ui.happeningBonusCountText = AddBonusLine(lines, "Happening", Icon::kStar, 0.4f);
  ui.happeningBonusUI = ui.happeningBonusCountText->Object().Parent();

  Label& total = AddLabel(lines, "Total", Place::Centered({460, 130}), "",
                          Theme::Headline(100, Theme::kSun).Aligned(Anchor::Right));
  AddLabel(total, "Caption", Place::At(Anchor::Left, {20, 0}, {280, 100}), "Bonus", Theme::Outlined(72));
  AddIcon(total, "Coin", Place::At(Anchor::Right, {66, 0}, Vec2(112)), Icon::kMovieCoin);
  AddPopIn(total, 0.5f);
  ui.totalBonusText = total;

  // Hiding a clear leaves the lines as they are, and they belong to both of its screens, so they follow those.
  AddMotion(holder, [manager = Handle<UIManager>(ui), shown = Handle<SceneObject>(lines)](SceneObject&, float) {
    shown->SetActive(manager && manager->IsLevelCompleteUIVisible());
  });
}

HappeningResultUI::ResultSlot AddResultSlot(UiParent row, float delay) {
  Image& slot = AddImage(row, "Slot", Place::Centered(Vec2(kSlotSide)), Theme::Well());
  AddPopIn(slot, delay);
  Image& icon = AddIcon(slot, "Icon", Place::Fill(6), kDiveIcon);
  Image& badge =
      AddImage(slot, "Badge", Place::At(Anchor::Bottom, {0, -14}, {92, 62}), Sprite::Rounded(31), Theme::kInk);
  return {slot.Object(), icon, AddLabel(badge, "Count", Place::Fill(8, 0, 8, 0), "", Theme::Plain(46, kWhite))};
}

void FitWidthToSlots(SceneObject& panel, Handle<SceneObject> row) {
  AddMotion(panel, [row](SceneObject& object, float) {
    // Counts each slot's own flag, which does not depend on whether the panel around it is active.
    const auto shown = std::ranges::count_if(row->Children(), [](auto slot) { return slot->IsActiveSelf(); });
    // A slot takes 140 plus a gap of 16, and 64 is left for the sides. Three slots need 532 and
    // get the minimum of 560; four make the panel 688 wide.
    object.Get<UiRect>()->size.x = std::max(560.0f, static_cast<float>(shown) * (kSlotSide + kSlotGap) + 64);
  });
}

HappeningResultUI& AddResultPanel(SceneObject& canvas) {
  SceneObject& panel =
      AddImage(canvas, "Rewards", Place::Centered({1000, 400}, {0, kRewardsY}), Theme::Card()).Object();
  // Switched off before the pop-ins are added, so that they start when the panel is shown and not
  // while it is built.
  panel.SetActive(false);
  AddPopIn(panel, 0.15f);
  Image& tab = AddImage(panel, "Tab", Place::At(Anchor::Top, {}, {400, 108}), Theme::Chunky(Theme::kGrape));
  AddLabel(tab, "Title", Place::Fill(20, 0, 20, 12), "REWARDS", Theme::Outlined(54));

  return panel.Add<HappeningResultUI>([&panel](HappeningResultUI& result) {
    StackLayout& row = AddRow(panel, "Slots", Place::At(Anchor::Top, {0, -140}, {}), kSlotGap);
    FitWidthToSlots(panel, row.Object());
    float delay = 0.22f;
    // The delay is raised before it is used, so the first slot arrives after 0.27 seconds and the
    // next after 0.32. The number of slots is set by `result.slots`, and each entry is overwritten
    // with the parts just built.
    for (HappeningResultUI::ResultSlot& slot : result.slots) slot = AddResultSlot(row, delay += 0.05f);
    result.diveIcon = Sprite::Load(kDiveIcon);
    result.riskyDiveIcon = Sprite::Load(kRiskyDiveIcon);

    SceneObject& total = AddRect(panel, "Total", Place::At(Anchor::Bottom, {0, 84}, {}));
    AddPopIn(total, 0.45f);
    result.totalCoinIcon = AddIcon(total, "Coin", Place::Centered(Vec2(112), {-80, 0}), Icon::kMovieCoin);
    result.totalCoinText = AddLabel(total, "Amount", Place::Centered({400, 120}, {190, 2}), "",
                                    Theme::Headline(96, Theme::kSun).Aligned(Anchor::Left));
  });
}

void AddGameOverScreen(SceneObject& canvas, UIManager& ui) {
  SceneObject& screen = *(ui.gameOverUI = AddRect(canvas, "GameOver"));
  ui.targetBackgroundAlpha = 0.35f;  // What went wrong stays in sight.
  ui.fadeInDuration = 0.4f;
  // Takes its alpha from the field above, so that the shade as built and the target of the fade
  // agree.
  ui.backgroundImage =
      AddImage(screen, "Shade", Place::Fill(), nullptr, Theme::kInk.WithAlpha(ui.targetBackgroundAlpha));

  // Starts from the common headline, then swaps the ink outline for a white one and the whitened
  // top for the plain light coral. The shadow stays ink.
  TextStyle style = Theme::Headline(250, Theme::kCoral);
  style.outlineColor = kWhite;
  style.topTint = Theme::kCoral.light;
  ui.gameOverText = AddLabel(screen, "Caption", Place::Centered({900, 320}, {0, kHeadlineY - 60}), "失敗", style);
  AddPopIn(*ui.gameOverText);
  AddPopIn(AddLabel(screen, "Encouragement", Place::Centered({700, 110}, {0, kHeadlineY - 270}), "Try again!",
                    Theme::Outlined(80)),
           0.25f);

  ui.gameOverImage = AddIcon(screen, "Picture", Place::Centered(Vec2(720), {0, -190}), "ui/failure");
  ui.gameOverImage->Object().SetActive(false);
  AddPopIn(*ui.gameOverImage);
}

}  // namespace

void BuildResultScreens(SceneObject& canvas, UIManager& ui) {
  AddCompleteScreen(canvas, ui);
  AddPerfectScreen(canvas, ui);
  AddBonusLines(canvas, ui);
  ui.happeningResultUI = AddResultPanel(canvas);
  AddGameOverScreen(canvas, ui);
}
