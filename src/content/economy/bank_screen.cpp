/*
 * Builds the bank's canvas and hands its labels to a `SafeBankManager`. `BuildBankScreen` gets the
 * shared page first, then creates the manager, and then lets `AddSafe` and `AddStatement` draw the
 * two halves and store their labels in it. The manager lives on an object of its own, so hiding
 * the canvas does not switch it off. The header's labels are passed on as well, since they lie
 * outside this page.
 */
#include "content/economy/economy_screens.h"
#include "content/economy/page.h"
#include "content/screens/screens.h"
#include "engine/scene/scene.h"
#include "interface/safe_bank_manager.h"
#include "interface/ui_manager.h"

namespace {

const Vec2 kRowSize{928, 116};

/// A line of the statement.
struct Row {
  Image& strip;
  Label& caption;
  Label& amount;
};

void AddSafe(const Page& page, SafeBankManager& bank) {
  SceneObject& safe = AddRect(page.canvas, "Safe", FromTop(290, {900, 700}));
  // The rays come before the picture because later siblings are drawn over earlier ones.
  AddSpin(AddIcon(safe, "Rays", Place::Centered(Vec2(860), {0, -40}), "ui/rays", kWhite.WithAlpha(0.6f)), 10);
  AddPopIn(AddIcon(safe, "Picture", Place::Fill(), "ui/safe"));

  Label& waiting = AddCounter(page.canvas, "Waiting", FromTop(985, {620, 150}, 14), Icon::kCoin);
  waiting.style = Theme::Headline(104, Theme::kSun);
  bank.transferCoinNumText = waiting;
}

// The columns are fixed offsets in the 928-wide strip: the caption spans 132 to 512 and the amount
// 520 to 820, so only 8 units part them.
Row AddStatementRow(UiParent card, float top, std::string_view caption, std::string_view icon, SpriteRef look) {
  Image& strip = AddImage(card, std::string(caption), FromTop(top, kRowSize), std::move(look));
  AddIcon(strip, "Icon", FromLeft(22, Vec2(88)), icon);
  AddIcon(strip, "Coin", FromRight(24, Vec2(68)), Icon::kCoin);
  return {strip, AddLabel(strip, "Caption", FromLeft(132, {380, 80}), caption, Theme::Plain(52).Aligned(Anchor::Left)),
          AddLabel(strip, "Amount", FromRight(108, {300, 90}), "0", Theme::Plain(64).Aligned(Anchor::Right))};
}

// The rows start at 156, 286 and 416. With a height of 116, that leaves gaps of 14 between them
// and 58 below the last one.
void AddStatement(const Page& page, SafeBankManager& bank) {
  Image& card = AddImage(page.canvas, "Statement", FromTop(1195, {Page::kWidth, 590}), Theme::Card());
  AddPopIn(card, 0.07f);
  AddLabel(card, "Heading", FromTop(36, {560, 96}, -170), "Next deposit", Theme::Plain(64).Aligned(Anchor::Left));
  bank.timerNumText = AddCounter(card, "Timer", FromTop(44, {290, 80}, 319), Icon::kClock);

  bank.zumoclipDepositNumText = AddStatementRow(card, 156, "Subscribers", Icon::kSubscribers, Theme::Well()).amount;

  // The rent's row is shown only once there is rent, and then covers this line.
  AddLabel(card, "NoRent", FromTop(286, kRowSize), "Buy a property to add its rent", Theme::Plain(42, Theme::kSoftInk));
  const Row rent = AddStatementRow(card, 286, "Rent", Icon::kEstate, Theme::Well());
  // This takes the whole strip, not the small icon in it. The caption, coin and amount are its
  // children, so hiding the strip's object hides the row.
  bank.realEstateIcon = rent.strip;
  bank.realEstateLabelText = rent.caption;
  bank.realEstateDepositNumText = rent.amount;

  const SpriteRef gold = Sprite::Panel({.radius = 32, .fill = Theme::kSun.light});
  bank.totalDepositNumText = AddStatementRow(card, 416, "Total", Icon::kBank, gold).amount;
}

}  // namespace

void BuildBankScreen(UIManager& ui, const HudHeader& header) {
  const Page page = Page::Build("Bank", Theme::kSea, Icon::kCoin);
  page.canvas.SetActive(false);
  ui.canvasSafeBank = page.canvas;
  ui.safeBankBackButton = page.back;

  SafeBankManager& bank = Scene::Create("SafeBankManager").Add<SafeBankManager>();
  bank.coinNumText = page.balance;
  bank.headerCoinNumText = header.coins;
  bank.headerMovieCoinNumText = header.movieCoins;
  bank.headerTimerParent = header.countdown;
  bank.headerTimerText = header.countdownText;
  AddSafe(page, bank);
  AddStatement(page, bank);
  bank.getButton = AddMainButton(page, "Collect", Icon::kCoin, "Every 100 subscribers pay in one coin");
}
