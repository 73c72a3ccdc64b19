// An open bay with a bathing beach, where nothing is in the way.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xF5BC7C), Color::Hex(0xEBA066), Color::Hex(0xFACF96), Color::Hex(0xE4925E)},
    .ledge = Color::Hex(0xFADCA8),
    .turf = Color::Hex(0x56B53E),
    .paleTurf = Color::Hex(0x9AD44A),
    .stain = Color::Hex(0x8A6E52),
    .shade = Color::Hex(0xA87C94),
    .sea{Color::Hex(0x62F0D6), Color::Hex(0x12C0D0), Color::Hex(0x0880C4)},
};

constexpr Color kSand = Color::Hex(0xF7E2AE);

void RaiseRock(Site& site) {
  const float sea = site.Sea();
  site.Stand({});
  site.Crags({{{-3.3f, -4.5f, -0.9f}, {1.7f, 1.9f}},
              {{4.1f, -7.5f, 0}, {1.9f, 2.2f}},
              {{-6.4f, -13, 2.6f}, {2.2f, 2.8f}},
              {{8.3f, -18, 5}, {2.5f, 3}},
              {{-10.8f, sea + 4, 9}, {2.8f, 3.6f}, 0.12f},
              {{0, -9, -8}, {13, 6}},
              {{13, sea + 5, 24}, {4.5f, 5}, 0.15f},
              {{8, sea + 7, 36}, {8, 5}, 0.15f},
              {{-10, sea + 5, 38}, {9, 5}, 0.15f}});
  site.Beach({{-2, 30}, {15, 8.5f}}, kSand);
  site.Beach({{-13.5f, 21}, {5.5f, 7}}, kSand);
  site.Boulders({{10.5f, 14}, {1.5f, 3}}, 5, 1.2f);
  site.Boulders({{-8.5f, 13}, {1, 1.5f}}, 3, 0.8f);
}

void FurnishBeach(Site& site) {
  site.Put(StrawHut(), {-6.5f, 29}, {160});
  site.Put(Parasol(kRed), {-2.5f, 24.6f});
  site.Put(Parasol(kBlue), {3.2f, 25.4f}, {90});
  site.Put(Parasol(kYellow), {-9.8f, 22}, {200});
  site.Put(Towel(kBlue), {-0.8f, 23.8f}, {10});
  site.Put(Towel(kPink), {4.9f, 24.8f}, {-20});
  site.Put(Towel(kRed), {-5.6f, 24.2f}, {-35});
  site.Put(Starfish(kRed), {1.4f, 22.8f}, {0, 1.4f});
  site.Put(Towel(kPink), {3.6f, 0.4f}, {20});
  site.Put(SwimRing(kYellow), {-1.15f, -1.45f}, {0, 0.65f});
  site.Drift(SwimRing(kPink), {-5.5f, 19.5f}, {0, 1.3f});
  site.Grow(Palm, {{0, 30}, {12, 2.5f}}, 6);
  site.Grow(Palm, {{12, 24}, {3, 4}}, 3, 0.9f);
  site.Grow(Palm, {{-10, 9.5f}, {1.5f, 2.5f}}, 2, 0.85f);
  site.Grow(Palm, {{8.3f, 5.5f}, {1, 1.5f}}, 1, 0.8f);
  site.Grow(Fern, {{-6, 2.6f}, {1.6f, 2.4f}}, 3);
  site.Grow(Bush, {{0, 22}, {16, 20}}, 22);
  site.Grow(Fern, {{-2.9f, -0.6f}, {0.8f, 1}}, 1, 0.8f);
}

void AddLife(Site& site) {
  site.Reef({{7, 18}, {3, 3.5f}}, 16);
  site.Reef({{-6.5f, 13}, {2, 4}}, 10);
  site.Boat({7, 20.2f}, 65, 0);
  site.Fish({-2, 15});
  site.Onlooker({2.9f, 1}, -30, 1, OnlookerPose::Wave);
  site.Gulls({0, -15, 18}, 2, 4);
}

void AddSandbank(Site& site) {
  site.Beach({{2.6f, 12}, {1.7f, 1.3f}}, kSand);
  site.Put(Crab(), {2.6f, 12}, {150, 1.5f});
  site.Boulders({{-3.5f, 10}, {1.2f, 1.2f}}, 3, 1);
}

}  // namespace

Builder LoadCove(Visit visit) {
  Site site(kPalette, -15, -16, visit);
  RaiseRock(site);
  if (site.IsReturn()) AddSandbank(site);
  FurnishBeach(site);
  AddLife(site);
  return site.Finish();
}
