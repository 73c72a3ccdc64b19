/*
 * Lays out what the economy's pages have in common, on a canvas 1080 units wide. `Page::Build`
 * adds the backdrop first and the header row last, since later children cover earlier ones, and
 * returns references for the screen to wire up.
 */
#include "content/economy/page.h"

#include "engine/scene/scene.h"

Page Page::Build(std::string_view title, const Swatch& swatch, std::string_view currency) {
  SceneObject& canvas = AddCanvas(Scene::Create(fmt::format("{}Canvas", title)), Theme::kEconomyOrder).Object();
  AddBackdrop(canvas, "Backdrop", swatch.base);
  const Color deep = Lerp(swatch.dark, Theme::kInk, 0.25f);
  AddImage(canvas, "Waves", Place::At(Anchor::Bottom, {0, 350}, {1080, 700}), Sprite::Load("ui/page_waves"), deep);
  AddImage(canvas, "TopBar", FromTop(0, {1080, 270}), Sprite::Load("ui/page_top"), deep);

  // Pivoted on the left, so `left` is the edge itself and not the centre. The balance runs from
  // 720 to 1040, which leaves the margin of 40.
  const auto onHeaderRow = [](float left, Vec2 size) {
    return Place::At(Anchor::TopLeft, {left, Theme::kHeaderY}, size).Pivoted(Anchor::Left);
  };
  AddLabel(canvas, "Title", onHeaderRow(210, {470, 120}), title, Theme::Outlined(84).Aligned(Anchor::Left));
  return {canvas, AddBackButton(canvas), AddCounter(canvas, "Balance", onHeaderRow(720, {320, 88}), currency)};
}

Button& AddMainButton(const Page& page, std::string_view caption, std::string_view icon, std::string_view hint) {
  Button& button = AddButton(page.canvas, fmt::format("{}Button", caption), FromTop(1840, {680, 200}),
                             Theme::Chunky(Theme::kLeaf, 60));
  AddIcon(button, "Icon", FromLeft(56, Vec2(124), 6), icon);
  // The uneven insets of 8 and 20 lift the caption by 6, level with the icon.
  AddLabel(button, "Caption", Place::Fill(190, 8, 50, 20), caption, Theme::Outlined(92));
  AddPopIn(button, 0.15f);
  // On the canvas rather than the button, so it keeps still while the button pops in.
  AddLabel(page.canvas, "Hint", FromTop(2075, {Page::kWidth, 70}), hint, Theme::Plain(42, kWhite.WithAlpha(0.9f)));
  return button;
}
