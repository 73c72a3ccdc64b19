/*
 * Builds what stays on screen around the game: the coin counters along the top, the level text,
 * the column of switches and the two menu rows at the bottom. `BuildHud` stores most of the pieces
 * in the `UIManager`, which switches and fills them later. The header's labels go back to the
 * caller as a `HudHeader`, so that the economy's screens can write to them without searching the
 * scene. Nothing here reacts to a press; it only creates objects and hands out references.
 */
#include "content/screens/hud.h"

#include "content/screens/widgets.h"
#include "content/services/service_layer.h"
#include "interface/audio_toggle_button.h"
#include "interface/ui_manager.h"
#include "services/hypercasual/widgets/vibration_toggle_button.h"

namespace {

using Tavix::HyperCasual::VibrationToggleButton;
using Theme::kHeaderY;
using Theme::kMargin;

constexpr float kSwitchSide = 124;
constexpr float kMenuButtonSide = 156;

HudHeader AddHeader(SceneObject& canvas, UIManager& ui) {
  const auto place = [](float left, float width) {
    // The pivot is on the left, so `left` is the pill's left edge while `kHeaderY` is still its
    // centre line. The coins span 60 to 380 and the movie coins 430 to 700, which leaves room in
    // between for the second icon, as it sticks out over its pill's end.
    return Place::At(Anchor::TopLeft, {left, kHeaderY}, {width, 88}).Pivoted(Anchor::Left);
  };
  Label& coins = AddCounter(canvas, "Coins", place(kMargin + 20, 320), Icon::kCoin);
  Label& movieCoins = AddCounter(canvas, "MovieCoins", place(kMargin + 390, 270), Icon::kMovieCoin);
  // `AddCounter` returns the number, so its parent is the whole pill.
  ui.headerCoinPanel = coins.Object().Parent();
  ui.headerMovieCoinPanel = movieCoins.Object().Parent();
  ui.headerMovieCoinNumText = movieCoins;

  const Place belowCoins = Place::At(Anchor::Bottom, {42, -40}, {200, 56});
  Label& time = AddCounter(*ui.headerCoinPanel, "Countdown", belowCoins, Icon::kClock);
  time.SetText("03:00");
  // The pill is switched rather than the label, so that the clock icon and the background
  // disappear with the time.
  time.Object().Parent()->SetActive(false);
  return {coins, movieCoins, time.Object().Parent(), time};
}

/// A button whose whole face is its picture.
Button& AddSwitch(UiParent column, std::string name, const SpriteRef& face) {
  return AddButton(column, std::move(name), Place::Centered(Vec2(kSwitchSide)), face);
}

void AddSwitches(SceneObject& canvas, UIManager& ui) {
  // The column hangs from its top edge, so half a switch is added to the row's centre: -130 + 62 =
  // -68. That puts the centre of the first switch on the header's row.
  const Place corner =
      Place::At(Anchor::TopRight, {-kMargin, kHeaderY + kSwitchSide / 2}, {}).Pivoted(Anchor::TopRight);
  StackLayout& column = AddColumn(canvas, "Switches", corner, 20, Anchor::TopRight);

  const SpriteRef soundOn = Sprite::Load("ui/sound_on");
  ui.audioToggleButton = AddSwitch(column, "SoundButton", soundOn).Object().Add<AudioToggleButton>([&](auto& toggle) {
    toggle.soundOnSprite = soundOn;
    toggle.soundOffSprite = Sprite::Load("ui/sound_off");
  });

  const SpriteRef vibrationOn = Sprite::Load("ui/vibration_on");
  Button& vibration = AddSwitch(column, "VibrationButton", vibrationOn);
  ui.vibrationToggleButton = vibration.Object().Add<VibrationToggleButton>([&](auto& toggle) {
    toggle.button = vibration;
    // The button's own image doubles as the toggle's icon, as a switch has no separate picture
    // inside it.
    toggle.icon = vibration.Object().Get<Image>();
    toggle.onSprite = vibrationOn;
    toggle.offSprite = Sprite::Load("ui/vibration_off");
  });
}

Button& AddMenuButton(UiParent row, std::string_view caption, const Swatch& swatch, std::string_view icon) {
  Button& button =
      AddIconButton(row, fmt::format("{}Button", caption), Place::Centered(Vec2(kMenuButtonSide)), swatch, icon);
  // Centred on the button's lower edge, so half of its 48 hangs below, and it is 20 wider than the
  // button on either side.
  AddLabel(button, "Caption", Place::At(Anchor::Bottom, {0, 0}, {kMenuButtonSide + 40, 48}), caption,
           Theme::Outlined(38));
  AddPopIn(button);
  return button;
}

/// In the bottom corners, clear of the swipes in the middle and of the goal ahead.
void AddMenu(SceneObject& canvas, UIManager& ui) {
  // Both rows fill the same strip and differ only in the corner they gather in. The lower inset is
  // the banner's height plus 56; the captions hang 24 into that, which leaves 32 between them and
  // the banner.
  const Place strip = Place::Fill(kMargin, 0, kMargin, kBannerHeight + kMargin + 16);
  StackLayout& left = AddRow(canvas, "LeftMenu", strip, 0, Anchor::BottomLeft);
  StackLayout& right = AddRow(canvas, "RightMenu", strip, 32, Anchor::BottomRight);
  ui.zumoClipButton = AddMenuButton(left, "Channel", Theme::kGrape, Icon::kChannel);
  ui.realEstateButton = AddMenuButton(right, "Estate", Theme::kLeaf, Icon::kEstate);
  ui.bankButton = AddMenuButton(right, "Bank", Theme::kSun, Icon::kBank);
  ui.zumoClipButtonBadge = AddBadge(*ui.zumoClipButton);
  ui.bankButtonBadge = AddBadge(*ui.bankButton);
  ui.realEstateButtonBadge = AddBadge(*ui.realEstateButton);
}

}  // namespace

HudHeader BuildHud(SceneObject& canvas, UIManager& ui) {
  ui.currentLevelText =
      AddLabel(canvas, "Level", Place::At(Anchor::Top, {0, kHeaderY}, {660, 130}), "", Theme::Outlined(96));
  AddSwitches(canvas, ui);
  AddMenu(canvas, ui);
  return AddHeader(canvas, ui);
}
