/*
 * Builds the debug menu, the frame rate view, the no-connection window and the buttons of the
 * service canvas, and hands their widgets to the objects that drive them. The `Build` functions
 * serve as templates: each adds its component to a bare root, then makes the widgets and stores
 * them in that component. For the debug menu, `AddSheet` makes the card, and `Cell` places the
 * readouts and controls on it in two columns.
 */
#include "content/services/service_screens.h"

#include "content/screens/widgets.h"
#include "content/services/service_layer.h"
#include "services/debug/debug_menu_base.h"
#include "services/debug/fps_view.h"
#include "services/hypercasual/system_service.h"
#include "services/no_connection_window.h"

using namespace Tavix;

namespace {

constexpr float kColumnWidth = 430;
constexpr float kGap = 28;
// 242 with a banner of 132: a button 124 high then spans 180 to 304, clear of the banner.
constexpr float kBottomRowY = kBannerHeight + 110;

enum class Column { Left, Right, Both };

/// A place on the debug menu's grid; `top` is the distance from the top of the sheet.
Place Cell(Column column, float top, float height) {
  const float side = column == Column::Left ? -1 : column == Column::Right ? 1 : 0;
  const float width = column == Column::Both ? 2 * kColumnWidth + kGap : kColumnWidth;
  // The column centres lie 458 / 2 = 229 either side of the middle, so the left one spans -444 to
  // -14 and a cell across both is 888 wide. The pivot at the top makes `top` the cell's upper
  // edge, whatever its height.
  return Place::At(Anchor::Top, {side * (kColumnWidth + kGap) / 2, -top}, {width, height}).Pivoted(Anchor::Top);
}

/// A hollow with a heading. The result is the text under that.
Label& AddReadout(UiParent sheet, std::string_view heading, const Place& place) {
  Image& well = AddImage(sheet, std::string(heading), place, Theme::Well());
  AddLabel(well, "Heading", Place::Fill(28, 18, 28, 0), heading,
           Theme::Plain(30, Theme::kSoftInk).Aligned(Anchor::TopLeft));
  // The text starts 62 down to clear the heading. A well 130 high leaves it 130 - 62 - 14 = 54,
  // room for one line at size 36.
  return AddLabel(well, "Text", Place::Fill(28, 62, 28, 14), "", Theme::Plain(36).Aligned(Anchor::TopLeft));
}

Toggle& AddSwitch(UiParent sheet, std::string_view caption, const Place& place) {
  SceneObject& row = AddRect(sheet, std::string(caption), place);
  AddLabel(row, "Caption", Place::Fill(140, 0, 0, 0), caption, Theme::Plain(42).Aligned(Anchor::Left));
  return AddToggle(row, "Toggle", Place::At(Anchor::Left, {60, 0}, Vec2(120)), Theme::kInk, Theme::kLeaf.light);
}

// Cells in a column are 28 apart: 170 + 222 + 28 = 420. Both columns reach 570, so the next row
// starts level at 598. If one height changes, the cells below it must move.
void AddReadouts(SceneObject& sheet, DebugMenuBase& menu) {
  menu.versionsText = AddReadout(sheet, "VERSIONS", Cell(Column::Left, 170, 222));
  menu.inputText = AddReadout(sheet, "POINTERS", Cell(Column::Left, 420, 150));
  menu.testGroupText = AddReadout(sheet, "A/B GROUPS", Cell(Column::Right, 170, 400));
  menu.resolutionText = AddReadout(sheet, "RESOLUTION", Cell(Column::Left, 598, 130));
  menu.physicsFpsText = AddReadout(sheet, "PHYSICS", Cell(Column::Right, 598, 130));
  menu.errorText = AddReadout(sheet, "LAST ERROR", Cell(Column::Both, 756, 250));
  menu.errorText->style.fit = TextFit::Wrap;
  menu.errorText->color = Theme::kCoral.dark;
}

void AddControls(SceneObject& sheet, DebugMenuBase& menu) {
  const auto addButton = [&sheet](const char* caption, Column column, float top, const Swatch& swatch) -> Button& {
    return AddTextButton(sheet, caption, Cell(column, top, 130), swatch, caption);
  };
  menu.fpsToggle = AddSwitch(sheet, "Frame rate", Cell(Column::Left, 1040, 120));
  menu.lvMoveToggle = AddSwitch(sheet, "Level buttons", Cell(Column::Right, 1040, 120));
  menu.mediationDebuggerButton = addButton("Mediation", Column::Left, 1196, Theme::kSea);
  menu.creativeDebuggerButton = addButton("Creatives", Column::Right, 1196, Theme::kSea);
  menu.inAppReviewButton = addButton("Review", Column::Left, 1354, Theme::kSun);
  menu.resetSaveDataButton = addButton("Reset save", Column::Right, 1354, Theme::kCoral);
}

}  // namespace

// `offset` goes to the button's middle, so at 124 square it must reach at least 62 inward on both
// axes to stay inside the parent.
Button& AddCloseButton(UiParent parent, Vec2 offset) {
  return AddIconButton(parent, "Close", Place::At(Anchor::TopRight, offset, Vec2(124)), Theme::kCoral, "Tavix/close");
}

Sheet AddSheet(SceneObject& screen, std::string_view title, Vec2 size) {
  AddBackdrop(screen, "Backdrop", Theme::kInk.WithAlpha(0.6f));
  Image& body = AddImage(screen, "Sheet", Place::Centered(size), Theme::Card());
  // The title ends at 92 + 55 = 147 and the close button at 90 + 62 = 152 below the card's edge.
  // Content must start lower, as the debug menu's does at 170.
  Label& heading =
      AddLabel(body, "Title", Place::At(Anchor::Top, {0, -92}, {600, 110}), title, Theme::Headline(80, Theme::kSun));
  return {body.Object(), heading, AddCloseButton(body, {-100, -90})};
}

void BuildDebugMenu(SceneObject& root) {
  DebugMenuBase& menu = root.Add<DebugMenuBase>();
  // The component stays on the root, above `Visible`, so hiding the sheet does not switch off the
  // component.
  menu.visibleRoot = AddRect(root, "Visible");
  const Sheet sheet = AddSheet(*menu.visibleRoot, "Debug", {984, 1550});
  menu.closeButton = sheet.closeButton;
  AddReadouts(sheet.body, menu);
  AddControls(sheet.body, menu);
}

void BuildFpsView(SceneObject& root) {
  FpsView& view = root.Add<FpsView>();
  // Between the header and the debug menu.
  const Place gap = Place::At(Anchor::TopRight, {-190, -186}, {400, 200}).Pivoted(Anchor::TopRight);
  view.background = AddImage(root, "Background", gap, Sprite::Rounded(28), Theme::kInk.WithAlpha(0.8f));
  view.text = AddLabel(*view.background, "Text", Place::Fill(24, 10, 24, 10), "",
                       Theme::Plain(34, kWhite).Aligned(Anchor::Left));
}

void BuildNoConnectionWindow(SceneObject& root) {
  NoConnectionWindow& window = root.Add<NoConnectionWindow>();
  window.blackScreen = AddBackdrop(root, "BlackScreen", kTransparent);
  // The open window is drawn at three quarters of this size.
  Image& frame = AddImage(root, "Frame", Place::Centered({1180, 900}), Theme::Card());
  window.frameTransform = frame.Object();
  Image& well = AddImage(frame, "Well", Place::Centered(Vec2(420), {0, 160}), Theme::Well(210));
  window.icon = AddIcon(well, "Icon", Place::Centered(Vec2(290)), "Tavix/no_connection");
  window.text = AddLabel(frame, "Text", Place::Centered({1040, 260}, {0, -225}), "", Theme::Plain(80));
}

Button& AddEmergencyButton(SceneObject& canvas) {
  // Centred at 442, it spans 362 to 522 and clears the level buttons, whose top is at 304.
  const Place place = Place::At(Anchor::Bottom, {0, kBottomRowY + 200}, {520, 160});
  Button& button = AddTextButton(canvas, "EmergencyNext", place, Theme::kLeaf, "NEXT");
  button.Object().SetActive(false);
  return button;
}

void AddLevelButtons(SceneObject& canvas, HyperCasual::SystemService& service) {
  SceneObject& row = AddRect(canvas, "LevelButtons");
  const auto addButton = [&row](const char* caption, float x) -> Button& {
    return AddTextButton(row, caption, Place::At(Anchor::Bottom, {x, kBottomRowY}, {260, 124}), Theme::kSlate, caption);
  };
  service.prevLevelButton = addButton("Prev", -150);
  service.nextLevelButton = addButton("Next", 150);
  // Both buttons hang under one row, so switching that shows or hides the pair.
  service.levelButtonsRoot = row;
  row.SetActive(false);
}
