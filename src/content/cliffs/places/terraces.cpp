// Two stairs of pale limestone ledges, with lavender and cypresses.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xFFEABC), Color::Hex(0xF5D498), Color::Hex(0xFFF4D4), Color::Hex(0xEEC484)},
    .ledge = Color::Hex(0xFFF2D2),
    .turf{Color::Hex(0x74B43C), Color::Hex(0xB8D454)},
    .laterTurf{Color::Hex(0xD8A83C), Color::Hex(0xF0D060)},
    .stain = Color::Hex(0xA09868),
    .shade = Color::Hex(0xB8A0B8),
    .sea{Color::Hex(0x4FE0DC), Color::Hex(0x109ED2), Color::Hex(0x0A58B4), kWhite.WithAlpha(0.45f)},
    .overgrowth = 0.35f,
};

constexpr Color kTiles = Color::Hex(0xE8683C);

// The right stair goes down from -5 to -35.5 and the left one from -11 to -35, both moving outward
// and toward the sea. This leaves the middle open for the dive, until AddMiddleStair fills it.
void RaiseStairs(Site& site) {
  site.Stand({StandLook::Kind::Springboard, Color::Hex(0x3FB8E8), kChalk});
  site.Crags({{{2.7f, -5, -1.6f}, {1.1f, 1.3f}, 0.03f},
              {{4.8f, -14, 0.6f}, {1.6f, 1.6f}, 0.04f},
              {{8, -24, 4.6f}, {2.2f, 2.3f}},
              {{11.6f, -31, 10}, {2.8f, 3}},
              {{15.4f, -35.5f, 17}, {3.2f, 3.8f}},
              {{-3.9f, -11, -0.4f}, {1.4f, 1.6f}, 0.03f},
              {{-7.4f, -21, 2.6f}, {2, 2.2f}},
              {{-11, -29, 8}, {2.6f, 2.9f}},
              {{-15, -35, 15}, {3.2f, 3.8f}},
              {{0, -12, -10}, {18, 6.5f}}});
  // The far shore, in two banks that rise away from the stand. The left one ends at x -1 and the
  // right one begins at x 7, so a channel of 8 stays open between them.
  site.Crags({{{-9, -36.6f, 32}, {8, 4.6f}, 0.1f},
              {{-12, -33.5f, 38}, {9, 4.6f}, 0.1f},
              {{-13, -30, 44}, {10, 5}, 0.1f},
              {{12.5f, -36, 32}, {5.5f, 4.6f}, 0.1f},
              {{15, -32, 40}, {8, 6}, 0.1f}});
  site.Boulders({{15, 24}, {2, 2}}, 4, 1.3f);
  site.Boulders({{-15, 23}, {2, 3}}, 4, 1.4f);
}

/// A third stair, straight below the stand, which a short throw does not clear.
void AddMiddleStair(Site& site) {
  // Each step reaches farther out than the one above, to z 4, 7.8 and 12.8, so a diver has to
  // clear the last of these.
  site.Crags({{{0.3f, -22, 1.6f}, {2.6f, 2.4f}}, {{-0.8f, -30, 4.8f}, {3.8f, 3}}, {{0.6f, -37, 8.6f}, {6.4f, 4.2f}}});
  // Begins at z 17.6, which leaves less than 5 of water behind the stair. A throw can thus be too
  // long as well as too short.
  site.Crags({{{5.4f, -37.6f, 20.6f}, {3.8f, 3}, 0.1f}});
}

void PlantGardens(Site& site) {
  site.Put(House({4, 2.8f, 5}, kChalk, kTiles), {-7.5f, 31.4f}, {80});
  site.Put(House({3, 2.4f, 3.6f}, Color::Hex(0xFFD98A), kTiles), {10.4f, 31}, {-15});
  site.Put(House({2.6f, 2, 3.2f}, kChalk, kTiles), {10.8f, 10.2f}, {25});
  // Starts on the left bank and, turned by 120 degrees, reaches to about x 1.4 in the channel. Its
  // height follows the sea.
  site.PutAt(Pier(3.5f), {-1.6f, site.Sea() + 1, 30}, {120});
  site.Put(Parasol(kYellow), {-6.7f, 3});
  site.Onlooker({-3.2f, 0.3f}, 25, 2, OnlookerPose::Point);
  site.Grow(Cypress, {{0, 38}, {20, 9}}, 16, 1.1f);
  site.Grow(Cypress, {{11, 10}, {3, 4}}, 3);
  site.Grow(Cypress, {{-14, 15}, {3, 6}}, 4);
  site.Grow(Broadleaf, {{0, 32}, {20, 14}}, 7, 0.9f);
  // Each stair has its own patch of small plants, and the far shore gets larger ones, at 1.2
  // against 0.85.
  site.Grow(Lavender, {{8, 6}, {7, 9}}, 30, 0.85f);
  site.Grow(Lavender, {{-9, 7}, {7, 10}}, 26, 0.85f);
  site.Grow(Lavender, {{0, 34}, {19, 12}}, 50, 1.2f);
}

void AddLife(Site& site) {
  // Ends at z 27.5, about where the two banks begin.
  site.Reef({{0, 25}, {13, 2.5f}}, 24, 1.3f);
  site.Boat({2.4f, 30.4f}, 30, 1);
  site.Drift(Sailboat(kRed), {3, 38}, {20});
  site.Buoy({11, 25});
  site.Gulls({2, -22, 22}, 3, 5);
}

}  // namespace

// The gardens come after the middle stair, so on a return visit they are laid out with it in
// place.
Builder LoadTerraces(Visit visit) {
  Site site(kPalette, -28, -31, visit);
  RaiseStairs(site);
  if (site.IsReturn()) AddMiddleStair(site);
  PlantGardens(site);
  AddLife(site);
  return site.Finish();
}
