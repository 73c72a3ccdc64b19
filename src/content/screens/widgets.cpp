/*
 * Puts the themed buttons, counters, badges and bars together from the basic builders. Insets and
 * lettering are mostly worked out from the size of the given place, so one function serves several
 * sizes. Some results are an inner part, whose parent is the whole widget.
 */
#include "content/screens/widgets.h"

namespace {

constexpr float kLip = 12;  ///< What sits on a chunky panel is centred on its face, above this.

}  // namespace

Button& AddTextButton(UiParent parent, std::string name, const Place& place, const Swatch& swatch,
                      std::string_view caption) {
  Button& button = AddButton(parent, std::move(name), place, Theme::Chunky(swatch));
  // The lower inset is larger by the lip, which lifts the caption by 6 onto the middle of the
  // face. A button 180 tall gets letters of 75.6.
  AddLabel(button, "Caption", Place::Fill(30, 8, 30, 8 + kLip), caption, Theme::Outlined(place.size.y * 0.42f));
  return button;
}

Button& AddIconButton(UiParent parent, std::string name, const Place& place, const Swatch& swatch,
                      std::string_view icon) {
  // The shorter side sets the icon and the corners, so a place that is not square still gets a
  // square picture.
  const float side = std::min(place.size.x, place.size.y);
  Button& button = AddButton(parent, std::move(name), place, Theme::Chunky(swatch, side * 0.28f));
  AddIcon(button, "Icon", Place::Centered(Vec2(side * 0.7f), {0, kLip / 2}), icon);
  return button;
}

Button& AddBackButton(UiParent screen) {
  constexpr float kSide = 136;
  // The position is that of the button's centre, so half a side is added to keep its left edge on
  // the margin.
  const Place corner = Place::At(Anchor::TopLeft, {Theme::kMargin + kSide / 2, Theme::kHeaderY}, Vec2(kSide));
  return AddIconButton(screen, "BackButton", corner, Theme::kSea, Icon::kBack);
}

SceneObject& AddBadge(UiParent parent) {
  SceneObject& badge = AddIcon(parent, "Badge", Place::At(Anchor::TopRight, Vec2(-14), Vec2(72)), "ui/badge").Object();
  // The motion starts anew whenever the badge is switched on, so it always begins at its normal
  // size.
  AddPulse(badge, 0.12f, 0.9f);
  badge.SetActive(false);
  return badge;
}

Label& AddCounter(UiParent parent, std::string name, const Place& place, std::string_view icon) {
  const float height = place.size.y;
  Image& pill = AddImage(parent, std::move(name), place, Theme::Pill());
  // Wider than the pill is tall, so it bulges over the end. At a height of 88 it is centred at
  // 35.2 and reaches to 92.4, and the number begins at 96.8. Callers rely on the pill being the
  // number's parent.
  AddIcon(pill, "Icon", Place::At(Anchor::Left, {height * 0.4f, 0}, Vec2(height * 1.3f)), icon);
  return AddLabel(pill, "Number", Place::Fill(height * 1.1f, 0, height * 0.3f, 0), "0", Theme::Outlined(height * 0.6f));
}

Image& AddProgressBar(UiParent parent, std::string name, const Place& place, const Swatch& swatch) {
  Image& track = AddImage(parent, std::move(name), place, Sprite::Rounded(40), Theme::kInk);
  const SpriteRef look = Sprite::Panel({.radius = 34, .fill = swatch.light, .fillBottom = swatch.base, .shine = 5});
  Image& bar = AddImage(track, "Bar", Place::Fill(6), look);
  bar.fillAmount = 0;
  return bar;
}
