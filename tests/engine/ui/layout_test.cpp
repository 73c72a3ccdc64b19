/*
 * Checks where rectangles and letters end up, by comparing computed positions with sums done by
 * hand. The first two tests place objects on a canvas and read their screen rectangles, which
 * count from the bottom left of a 1080x2340 screen. The others need no engine and feed text
 * straight into a TextLayout.
 */
#include "engine/ui/builders.h"
#include "engine/ui/text/text_layout.h"
#include "support/engine_test.h"

namespace {

class UiLayoutTest : public EngineTest {
 protected:
  static void ExpectOnScreen(const SceneObject& object, Vec2 min, Vec2 max) {
    const Rect rect = UiRect::ScreenRectOf(object);
    EXPECT_THAT(rect.min, IsNear(min, 0.01f)) << object.name;
    EXPECT_THAT(rect.max, IsNear(max, 0.01f)) << object.name;
  }

  Canvas& canvas = AddCanvas(Scene::Create("Canvas"));
};

TEST_F(UiLayoutTest, RectanglesFollowAnchorsPivotsAndTheirParents) {
  // The margins are left, top, right and bottom: 1080 - 30 = 1050 and 2340 - 20 = 2320.
  SceneObject& inset = AddRect(canvas, "inset", Place::Fill(10, 20, 30, 40));
  ExpectOnScreen(inset, {10, 40}, {1050, 2320});
  ExpectOnScreen(AddRect(inset, "corner", Place::At(Anchor::TopRight, {-100, -50}, {40, 20})), {930, 2260},
                 {970, 2280});

  // Turned a quarter about its left end and doubled, the 100x20 bar rises 200 from y 500 and is 40
  // thick around x 500.
  SceneObject& turned =
      AddRect(canvas, "turned", Place::At(Anchor::BottomLeft, {500, 500}, {100, 20}).Pivoted(Anchor::Left));
  turned.SetLocalRotation(Euler(0, 0, 90));
  turned.SetLocalScale(Vec3(2));
  ExpectOnScreen(turned, {480, 500}, {520, 700});

  // Only the width sets the scale here: 1080 / 540 = 2, so every margin doubles.
  canvas.referenceResolution = Vec2(540, 100);
  ExpectOnScreen(inset, {20, 80}, {1020, 2300});
}

TEST_F(UiLayoutTest, StacksCloseTheGapsOfInactiveChildren) {
  StackLayout& column = AddColumn(canvas, "Column", Place::Fill(), 10, Anchor::TopLeft);
  SceneObject& first = AddRect(column, "first", Place::Centered({100, 40}));
  SceneObject& second = AddRect(column, "second", Place::Centered({60, 20}));
  ExpectOnScreen(second, {0, 2270}, {60, 2290});

  column.direction = StackLayout::Direction::Rightward;
  column.align = Anchor::Center;
  // The row is 100 + 10 + 60 = 170 wide and starts at 540 - 85 = 455, which puts the second child
  // at 565. Alone it is centred from 510.
  ExpectOnScreen(second, {565, 1160}, {625, 1180});
  first.SetActive(false);
  ExpectOnScreen(second, {510, 1160}, {570, 1180});
}

TEST(TextLayoutTest, BreaksWhereTheScriptAllows) {
  struct Case {
    std::string text;
    std::u32string lineStarts;
  };
  // Three full-width characters fit on a line. The full stop may not begin a line, so it takes the
  // character before it along, and spaces at a break begin none either.
  const Case cases[] = {
      {"abc def", U"ad"}, {"a\nb", U"ab"}, {"一二三四五", U"一四"}, {"一二三。五", U"一三"}, {"一二三   四", U"一四"},
  };
  FontLibrary fonts;
  for (const Case& c : cases) {
    TextLayout layout;
    layout.Update(fonts, c.text, {.size = 100, .align = Anchor::Left, .fit = TextFit::Wrap}, {{10, 0}, {320, 1000}});
    std::u32string lineStarts;
    for (const TextLayout::Letter& letter : layout.Letters()) {
      // With left alignment a line's first letter sits exactly on the box's left edge, 10.
      if (letter.pen.x == 10) lineStarts += letter.character;
    }
    EXPECT_EQ(lineStarts, c.lineStarts) << c.text;
  }
}

TEST(TextLayoutTest, ShrinksOnlyWhatDoesNotFit) {
  FontLibrary fonts;
  TextLayout layout;
  const auto sizeOf = [&](const std::string& text, TextFit fit) {
    layout.Update(fonts, text, {.size = 100, .fit = fit}, {{0, 0}, {400, 120}});
    return layout.Size();
  };
  EXPECT_EQ(sizeOf("一二", TextFit::Shrink), 100);
  // Eight characters of 100 need 800, twice the width of the box, so the size halves.
  EXPECT_FLOAT_EQ(sizeOf("一二三四五六七八", TextFit::Shrink), 50);
  EXPECT_EQ(sizeOf("一二三四五六七八", TextFit::Overflow), 100);
  EXPECT_THAT(sizeOf("一二三四五六七八九十一二", TextFit::Wrap), testing::AllOf(testing::Gt(45), testing::Lt(54)));
  EXPECT_EQ(layout.LineCount(), 2);
}

TEST(TextLayoutTest, DamagedTextKeepsItsSoundCharacters) {
  FontLibrary fonts;
  TextLayout layout;
  // A stray continuation byte and a three-byte character cut after two bytes each become one
  // replacement character.
  layout.Update(fonts, "a\x80z\xE5\xA4", {}, {{0, 0}, {400, 120}});
  std::u32string characters;
  for (const TextLayout::Letter& letter : layout.Letters()) characters += letter.character;
  EXPECT_EQ(characters, U"a\uFFFDz\uFFFD");
}

}  // namespace
