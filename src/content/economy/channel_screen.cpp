/*
 * Builds the channel's canvas: a profile card, three video frames, a progress bar and the upload
 * button. `BuildChannelScreen` adds the `ZumoClipManager` to the canvas itself, so the manager is
 * switched on and off together with the page. The helpers then store their labels, sprites and
 * slots in it. Within `AddVideos` the sprites have to be loaded before the slots are made, because
 * each slot starts with one of them.
 */
#include "content/economy/economy_screens.h"
#include "content/economy/page.h"
#include "content/screens/screens.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"

namespace {

// The order counts: it becomes the order of `thumbnailSprites`, and the first three names are the
// pictures that the slots start with.
constexpr std::string_view kThumbnails[] = {"sunset", "shark",    "bullseye", "saucer", "star_jump",
                                            "cat",    "rockfall", "car",      "reef",   "belly_flop"};

Label& AddStatistic(UiParent card, std::string_view caption, const Place& place, std::string_view icon) {
  Image& well = AddImage(card, std::string(caption), place, Theme::Well());
  AddIcon(well, "Icon", FromLeft(22, Vec2(116)), icon);
  // What is left beside the icon: 156 on the left and 20 on the right. The 504-wide well gets a
  // line of 328. Positive offsets point up, so the number stands above its caption.
  const Vec2 line{place.size.x - 176, 100};
  AddLabel(well, "Caption", FromLeft(156, line, -50), caption, Theme::Plain(38, Theme::kSoftInk).Aligned(Anchor::Left));
  return AddLabel(well, "Number", FromLeft(156, line, 22), "0", Theme::Plain(84).Aligned(Anchor::Left));
}

void AddProfile(const Page& page, ZumoClipManager& channel) {
  Image& card = AddImage(page.canvas, "Profile", FromTop(310, {Page::kWidth, 440}), Theme::Card());
  AddIcon(card, "Avatar", FromLeft(40, Vec2(160), 112), "ui/dive");
  AddLabel(card, "Name", FromLeft(224, {720, 90}, 138), "Stone's Throw TV", Theme::Plain(68).Aligned(Anchor::Left));
  AddLabel(card, "Motto", FromLeft(224, {720, 56}, 70), "Big cliffs, bigger splashes",
           Theme::Plain(40, Theme::kSoftInk).Aligned(Anchor::Left));
  channel.subscribersNumText = AddStatistic(card, "Subscribers", FromLeft(36, {504, 180}, -80), Icon::kSubscribers);
  channel.videoNumText = AddStatistic(card, "Videos", FromRight(36, {404, 180}, -80), Icon::kChannel);
  AddPopIn(card);
}

/// An empty frame, and the thumbnail that covers it once there is a video.
Image& AddVideo(const Page& page, const Place& place, const SpriteRef& picture) {
  Image& frame = AddImage(page.canvas, "Video", place, Sprite::Rounded(36), Theme::kInk.WithAlpha(0.35f));
  AddIcon(frame, "Empty", Place::Centered(Vec2(place.size.y * 0.4f)), Icon::kChannel, kWhite.WithAlpha(0.3f));
  AddPopIn(frame, 0.07f);

  // The two borders round off the picture's square corners.
  Image& thumbnail = AddImage(frame, "Thumbnail", Place::Fill(14), picture);
  const auto border = [](float radius, float width, Color color) {
    return Sprite::Panel({.radius = radius, .fill = color.WithAlpha(0), .outline = width, .outlineColor = color});
  };
  // A negative inset reaches beyond the thumbnail, here by 10 and below by 15. The radii differ by
  // the same 5, which keeps the two corners concentric. The fill is clear, so the picture shows
  // through.
  AddImage(thumbnail, "Mount", Place::Fill(-10), border(32, 14, kWhite));
  AddImage(thumbnail, "Outline", Place::Fill(-15), border(37, 7, Theme::kInk));
  // Grows more slowly than the frame: a height of 574 gives about 111, and one of 284 still gives
  // about 79.
  const float side = 48 + place.size.y * 0.11f;
  AddIcon(thumbnail, "Play", Place::At(Anchor::BottomLeft, Vec2(side * 0.75f), Vec2(side)), "ui/play");
  return thumbnail;
}

void AddVideos(const Page& page, ZumoClipManager& channel) {
  for (const std::string_view name : kThumbnails) {
    channel.thumbnailSprites.push_back(Sprite::Load(fmt::format("Thumbnails/{}", name)));
  }
  const Vec2 small{484, 284};
  // Puts the small frames flush with the margins: (1000 - 484) / 2 = 258 to either side, which
  // leaves 32 between them, as much as between the two rows.
  const float aside = (Page::kWidth - small.x) / 2;
  for (const Place& place :
       {FromTop(795, {Page::kWidth, 574}), FromTop(1401, small, -aside), FromTop(1401, small, aside)}) {
    // The size is read before `emplace_back` appends, so it is the index of the slot being made:
    // 0, 1, then 2.
    channel.thumbnailSlots.emplace_back(AddVideo(page, place, channel.thumbnailSprites[channel.thumbnailSlots.size()]));
  }
}

}  // namespace

void BuildChannelScreen(UIManager& ui, const HudHeader& header) {
  const Page page = Page::Build("Channel", Theme::kGrape, Icon::kMovieCoin);
  ui.canvasZumoClip = page.canvas;  // Active at first, so that the manager catches up at the launch.
  ui.zumoClipBackButton = page.back;

  ZumoClipManager& channel = page.canvas.Add<ZumoClipManager>();
  channel.movieCoinNumText = page.balance;
  channel.headerMovieCoinNumText = header.movieCoins;
  AddProfile(page, channel);
  AddVideos(page, channel);
  channel.uploadBar = AddProgressBar(page.canvas, "Progress", FromTop(1738, {Page::kWidth, 52}), Theme::kSun);
  channel.uploadButton = AddMainButton(page, "Upload", Icon::kMovieCoin, "Clear levels to earn more videos");
}
