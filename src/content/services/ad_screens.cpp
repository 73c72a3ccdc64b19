/*
 * Builds the screens that `LocalAdScreens` shows: a banner along the bottom, a full-screen card
 * and a report sheet. Each is built complete, stored in the component and left inactive, so that
 * showing it later is just a matter of switching it on. The texts of the report start empty and
 * their labels are handed over, while the banner and the card have fixed wording.
 */
#include "content/services/ad_screens.h"

#include "content/screens/widgets.h"
#include "content/services/service_layer.h"
#include "content/services/service_screens.h"
#include "services/sdk/local_ad_screens.h"

using Tavix::LocalAdScreens;

namespace {

constexpr std::string_view kTagline = "Throw it. Then dive after it!";

void AddAdMark(UiParent parent, const Place& place) {
  Image& mark = AddImage(parent, "AdMark", place, Theme::Pill());
  AddLabel(mark, "Text", Place::Fill(), "AD", Theme::Plain(place.size.y * 0.6f, kWhite));
}

void AddBanner(SceneObject& canvas, LocalAdScreens& screens) {
  const Place bottom = Place::At(Anchor::Bottom, {}, {1080, kBannerHeight}).Pivoted(Anchor::Bottom);
  Image& banner = AddImage(canvas, "Banner", bottom, nullptr);
  // The strip runs 4 past the sides and the bottom, which pushes its lower rounded corners, also
  // of radius 4, off the banner.
  const SpriteRef look = Sprite::Panel({.radius = 4, .fill = Theme::kSea.dark, .fillBottom = Theme::kInk});
  Image& strip =
      AddImage(banner, "Strip", Place::Fill(-4, 4, -4, -4), look);  // The background is left as a rim on top.
  AddIcon(strip, "Icon", Place::At(Anchor::Left, {84, 0}, Vec2(96)), "ui/dive");
  AddLabel(strip, "Title", Place::At(Anchor::Left, {344, 2}, {390, 80}), "STONE'S THROW",
           Theme::Headline(48, Theme::kSun));
  AddLabel(strip, "Tagline", Place::At(Anchor::Left, {762, 0}, {410, 60}), kTagline, Theme::Plain(30, kWhite));
  AddAdMark(strip, Place::At(Anchor::Right, {-66, 0}, {68, 42}));
  banner.Object().SetActive(false);
  screens.banner = banner;
}

void AddCard(SceneObject& canvas, LocalAdScreens& screens) {
  SceneObject& card = AddRect(canvas, "Interstitial");
  AddBackdrop(card, "Backdrop", Theme::kSea.base);
  AddImage(card, "Poster", Place::Fill(), Sprite::Load("Tavix/poster"));
  AddAdMark(card, Place::At(Anchor::TopLeft, {Theme::kMargin + 55, -90}, {110, 64}));

  TextStyle lettering = Theme::Headline(200, Theme::kSun);
  // The title has two lines of size 200, which at this line height take about 400 of the 460 it is
  // given.
  lettering.lineHeight = 1;
  AddPopIn(AddLabel(card, "Title", Place::At(Anchor::Top, {0, -500}, {980, 460}), "STONE'S\nTHROW", lettering), 0.1f);
  AddPopIn(AddLabel(card, "Tagline", Place::At(Anchor::Top, {0, -770}, {940, 90}), kTagline, Theme::Outlined(60)),
           0.25f);

  Button& playOn =
      AddTextButton(card, "PlayOn", Place::At(Anchor::Bottom, {0, 280}, {640, 180}), Theme::kLeaf, "PLAY ON");
  AddPulse(playOn, 0.04f, 1.2f);
  // Both buttons are handed over as ways to close the card, the cross in the corner and the large
  // one at the bottom.
  screens.cardCloseButtons = {AddCloseButton(card, {-Theme::kMargin - 62, Theme::kHeaderY}), playOn};
  screens.card = card.Add<UiGroup>();
  // Hidden once it is complete. Its pop-ins and the button's pulse start again each time the card
  // appears.
  card.SetActive(false);
}

void AddReport(SceneObject& canvas, LocalAdScreens& screens) {
  SceneObject& report = AddRect(canvas, "Report");
  const Sheet sheet = AddSheet(report, "", {900, 1040});
  // Leaves 170 at the top for the sheet's title and the close button. On a body of 900 by 1040 the
  // well would be 800 by 806, and the text inside it 728 by 734.
  Image& well = AddImage(sheet.body, "Well", Place::Fill(50, 170, 50, 64), Theme::Well());
  screens.reportText = AddLabel(well, "Text", Place::Fill(36), "", Theme::Plain(44).Aligned(Anchor::TopLeft));
  screens.reportTitle = sheet.title;
  screens.reportCloseButton = sheet.closeButton;
  screens.report = report;
  report.SetActive(false);
}

}  // namespace

LocalAdScreens& AddAdScreens(SceneObject& parent, int bannerOrder, int adOrder) {
  SceneObject& root = parent.AddChild("LocalAds");
  // The screens are built during the component's setup, so its references are in place before
  // `Add` returns.
  return root.Add<LocalAdScreens>([&](LocalAdScreens& screens) {
    // The banner has a canvas to itself, because it is sorted by `bannerOrder`, apart from the
    // report and the card, which share `adOrder`.
    AddBanner(AddCanvas(root.AddChild("BannerCanvas"), bannerOrder).Object(), screens);
    SceneObject& front = AddCanvas(root.AddChild("AdCanvas"), adOrder).Object();
    AddReport(front, screens);
    AddCard(front, screens);
  });
}
