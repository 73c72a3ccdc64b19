/*
 * Builds the estate page: a scrolling grid for the properties, a card with the total rent above
 * it, and the template for one tile. `BuildEstateScreen` stores the grid's content and the
 * template in the `RealEstateManager`, which sits on an object of its own and so stays on while
 * the canvas is hidden. A tile holds the parts for all its states at once, stacked in the same
 * places, and `RealEstateTile` gets a reference to each part that has to change.
 */
#include "content/economy/economy_screens.h"
#include "content/economy/page.h"
#include "content/services/service_layer.h"
#include "engine/scene/scene.h"
#include "interface/real_estate_manager.h"
#include "interface/real_estate_tile.h"
#include "interface/ui_manager.h"

namespace {

const Vec2 kTileSize{318, 500};
// Three tiles and two gaps fill the page's width exactly: 3 * 318 + 2 * 23 = 1000. Change one of
// the sizes and the other has to follow.
constexpr float kTileGap = 23;

constexpr Swatch kLagoon{Color::Hex(0x7FE6B4), Color::Hex(0x33BF8C), Color::Hex(0x1B8C6E)};
constexpr Swatch kForSale{Color::Hex(0xFFF7C2), Color::Hex(0xFFD43B), Theme::kSun.dark};
constexpr Swatch kOutOfReach{Color::Hex(0xF1F4F9), Color::Hex(0xC5CFDF), Theme::kSlate.base};
constexpr Swatch kOwned{Color::Hex(0xE3F8FF), Color::Hex(0x8FDDFF), Theme::kSea.base};

/// The panels that every tile shares.
struct TileLooks {
  SpriteRef forSale = Theme::Chunky(kForSale);
  SpriteRef outOfReach = Theme::Chunky(kOutOfReach);
  SpriteRef owned = Theme::Chunky(kOwned);
  SpriteRef buy = Theme::Chunky(Theme::kLeaf, 32);
  SpriteRef cannotBuy = Theme::Chunky(Theme::kSlate, 32);
};

void BuildTile(SceneObject& root, const TileLooks& looks) {
  SetPlace(root, Place::Centered(kTileSize));
  RealEstateTile& tile = root.Add<RealEstateTile>();
  // Shared by the deed, both buttons and the price, so that they lie exactly on top of each other
  // whichever is shown.
  const Place foot = FromTop(350, {282, 120});

  tile.availableBg = AddImage(root, "ForSale", Place::Fill(), looks.forSale).Object();
  tile.unavailableBg = AddImage(root, "OutOfReach", Place::Fill(), looks.outOfReach).Object();
  tile.ownedBg = AddImage(root, "Owned", Place::Fill(), looks.owned).Object();
  // A child of the owned background, so it appears and disappears with it.
  SceneObject& deed = AddRect(*tile.ownedBg, "Deed", foot);
  AddIcon(deed, "Mark", FromLeft(20, Vec2(74)), Icon::kCheck);
  AddLabel(deed, "Caption", Place::Fill(100, 0, 14, 0), "Owned", Theme::Plain(46, Theme::kSea.dark));

  // The picture and the texts start empty because they differ from property to property.
  tile.propertyImage = AddImage(root, "Picture", FromTop(14, Vec2(276)), nullptr);
  tile.rentText = AddLabel(root, "Rent", FromTop(288, {240, 58}), "", Theme::Plain(46));

  Button& buy = AddButton(root, "PurchaseButton", foot, looks.buy);
  tile.purchaseButton = buy;
  // A plain image rather than a button, so it has no press of its own.
  tile.unavailableButton = AddImage(root, "UnavailableButton", foot, looks.cannotBuy).Object();

  // The price lies over either button, so it has to be squeezed along with the real one.
  SceneObject& price = AddRect(root, "Price", foot);
  tile.coinIcon = AddIcon(price, "Coin", FromLeft(18, Vec2(64), 6), Icon::kCoin);
  tile.priceText = AddLabel(price, "Amount", Place::Fill(84, 8, 18, 20), "", Theme::Outlined(48));
  // The price is the button's sibling and does not inherit its scale, so the scale is copied over.
  AddMotion(price, [button = Handle<Button>(buy)](SceneObject& object, float) {
    object.SetLocalScale(Vec3(button->DrawnScale()));
  });
}

Label& AddRentTotal(const Page& page) {
  Image& card = AddImage(page.canvas, "RentTotal", FromTop(300, {Page::kWidth, 170}), Theme::Card());
  card.takesHits = true;  // The tiles scroll away beneath it.
  AddIcon(card, "Icon", FromLeft(40, Vec2(104), 8), Icon::kEstate);
  AddLabel(card, "Caption", FromLeft(166, {440, 80}, 8), "Rent per deposit", Theme::Plain(50).Aligned(Anchor::Left));
  AddIcon(card, "Coin", FromRight(44, Vec2(80), 8), Icon::kCoin);
  return AddLabel(card, "Amount", FromRight(138, {250, 100}, 8), "0", Theme::Plain(72).Aligned(Anchor::Right));
}

SceneObject& AddGrid(const Page& page) {
  // The view starts at 410, but the rent card reaches down to 470 and covers its upper edge. The
  // padding of 90 below puts the first row at 500, clear of the card.
  const Place area = Place::Fill(0, 410, 0, kBannerHeight);
  ScrollView& view = AddScrollGrid(page.canvas, "Properties", area, 3, kTileSize, Vec2(kTileGap));
  SceneObject& track = AddRect(view, "Track", FromRight(14, {12, 1660}, -30));
  view.thumb = AddImage(track, "Thumb", Place::Fill(), Sprite::Rounded(6), kWhite.WithAlpha(0.7f)).Rectangle();

  SceneObject& content = view.content->Object();
  content.Get<GridLayout>()->padding = 90;
  content.name = "TilesUI";  // The stage cleanup spares copies only under a parent with such a name.
  return content;
}

}  // namespace

void BuildEstateScreen(UIManager& ui) {
  const Page page = Page::Build("Estate", kLagoon, Icon::kCoin);
  page.canvas.SetActive(false);
  ui.canvasRealEstate = page.canvas;

  RealEstateManager& estate = Scene::Create("RealEstateManager").Add<RealEstateManager>();
  estate.backButton = page.back;
  estate.coinNumText = page.balance;
  // The grid has to be added before the rent card, or the tiles would be drawn over the card as
  // they scroll.
  estate.tilesContainer = AddGrid(page);
  estate.totalPaymentText = AddRentTotal(page);
  // The looks are made once, with the lambda, and are captured by value. Every run of the builder
  // therefore shares the same five panels.
  estate.tilePrefab =
      MakeTemplate("PropertyTile", [looks = TileLooks()](SceneObject& root) { BuildTile(root, looks); });
}
