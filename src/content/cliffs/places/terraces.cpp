// Two stairs of pale limestone ledges, with lavender and cypresses.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xF7E3B8), Color::Hex(0xEBCB94), Color::Hex(0xFBEFD0), Color::Hex(0xDFB880)},
    .ledge = Color::Hex(0xFFF2D2),
    .turf = Color::Hex(0x86B840),
    .paleTurf = Color::Hex(0xC2D258),
    .stain = Color::Hex(0x7F7A5C),
    .shade = Color::Hex(0x9C84A8),
    .sea{Color::Hex(0x4FE0DC), Color::Hex(0x109ED2), Color::Hex(0x0A58B4)},
    .overgrowth = 0.4f,
};

constexpr Color kTiles = Color::Hex(0xE8683C);

void RaiseStairs(Site& site) {
  site.Stand({StandLook::Kind::Springboard, Color::Hex(0x3FB8E8), kChalk});
  site.Crags({{{2.9f, -4, -0.7f}, {1.4f, 1.6f}},
              {{4.9f, -10, 1.4f}, {2, 2}},
              {{7.6f, -17, 4.6f}, {2.6f, 2.7f}},
              {{11, -24, 9.5f}, {3.3f, 3.4f}},
              {{15, -30, 16}, {4, 4.2f}},
              {{17.5f, -35, 24}, {4, 4.5f}},
              {{-3.7f, -7, -0.2f}, {1.7f, 1.9f}},
              {{-6.3f, -14, 2.6f}, {2.3f, 2.4f}},
              {{-9.6f, -22, 7}, {3, 3.2f}},
              {{-13.5f, -29, 13}, {3.6f, 3.8f}},
              {{-17, -35, 20}, {3.8f, 4.4f}},
              {{0, -12, -9}, {18, 7}}});
  site.Crags({{{-9, -36, 35}, {9, 5}, 0.15f},
              {{-12, -32.5f, 39}, {9, 5.5f}, 0.15f},
              {{-13, -29, 44}, {10, 6}, 0.15f},
              {{12, -35, 39}, {7, 5}, 0.15f},
              {{13, -31, 45}, {9, 6}, 0.15f}});
  site.Boulders({{4, 33}, {4, 2}}, 5, 1.4f);
  site.Boulders({{-14, 27}, {2, 3}}, 4, 1.4f);
}

/// A third stair, straight below the stand, which a short throw does not clear.
void AddMiddleStair(Site& site) {
  site.Crags({{{0.3f, -20, 1.6f}, {3, 2.6f}}, {{-0.8f, -29, 4.4f}, {4, 3}}, {{1, -36, 7.4f}, {5, 3}}});
  site.Crags({{{5, -37.4f, 21}, {2.2f, 1.8f}, 0.1f}, {{-6, -37.6f, 17}, {1.6f, 2}, 0.1f}});
}

void PlantGardens(Site& site) {
  site.Put(House({4, 2.8f, 5}, kChalk, kTiles), {-9, 36.5f}, {80});
  site.Put(House({3, 2.4f, 3.6f}, Color::Hex(0xFFD98A), kTiles), {11, 38}, {-15});
  site.Put(House({2.6f, 2, 3.2f}, kChalk, kTiles), {14.2f, 16.5f}, {25});
  site.PutAt(Pier(5), {-3, site.Sea() + 1, 32}, {170});
  site.Put(Parasol(kYellow), {-8.3f, 7.6f});
  site.Onlooker({-3, 0.6f}, 25, 2, OnlookerPose::Point);
  site.Grow(Cypress, {{0, 38}, {20, 9}}, 16, 1.1f);
  site.Grow(Cypress, {{11, 10}, {3, 4}}, 3);
  site.Grow(Cypress, {{-14, 15}, {3, 6}}, 4);
  site.Grow(Broadleaf, {{0, 32}, {20, 14}}, 7, 0.9f);
  site.Grow(Lavender, {{8, 6}, {7, 9}}, 30, 0.85f);
  site.Grow(Lavender, {{-9, 7}, {7, 10}}, 26, 0.85f);
  site.Grow(Lavender, {{0, 34}, {19, 12}}, 50, 1.2f);
}

void AddLife(Site& site) {
  site.Reef({{0, 29}, {12, 2.5f}}, 24, 1.3f);
  site.Boat({-0.3f, 29}, -10, 1);
  site.Drift(Sailboat(kRed), {2, 42}, {20});
  site.Buoy({9, 28});
  site.Gulls({2, -22, 22}, 3, 5);
}

}  // namespace

Builder LoadTerraces(Visit visit) {
  Site site(kPalette, -28, -32, visit);
  RaiseStairs(site);
  if (site.IsReturn()) AddMiddleStair(site);
  PlantGardens(site);
  AddLife(site);
  return site.Finish();
}
