// A low hop into a clear pool among pink granite boulders.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xF0B8A8), Color::Hex(0xE0A094), Color::Hex(0xF6CCBA), Color::Hex(0xD4928C)},
    .ledge = Color::Hex(0xFAD8C6),
    .turf = Color::Hex(0x62B84A),
    .paleTurf = Color::Hex(0xA4D656),
    .stain = Color::Hex(0x6A8460),
    .shade = Color::Hex(0x9878A0),
    .sea{Color::Hex(0x7CF7DA), Color::Hex(0x2CD8D0), Color::Hex(0x10A8CC)},
};

void RaiseRock(Site& site) {
  const float sea = site.Sea();
  site.Stand({StandLook::Kind::Springboard, Color::Hex(0xFFD84A), kChalk}, StandEdge::WalkOffJump);
  site.Crags({{{-3.4f, -5, -0.8f}, {1.6f, 1.7f}, 0.08f},
              {{3.9f, -7, -0.2f}, {1.7f, 2}, 0.08f},
              {{0, -6, -7}, {9, 5}},
              {{-6.4f, sea + 1.8f, 4.6f}, {2, 2.6f}, 0.2f, true},
              {{7.2f, sea + 1.4f, 6}, {2, 2.6f}, 0.2f, true},
              {{-5, sea + 2.2f, 16.5f}, {3.6f, 2.8f}, 0.2f}});
  site.Beach({{3.5f, 16.5f}, {6, 4}}, Color::Hex(0xFAE8C0));
  site.Boulders({{-6.4f, 10.5f}, {1.2f, 3}}, 7, 1.5f);
  site.Boulders({{6.8f, 11.5f}, {1.2f, 2.4f}}, 6, 1.4f);
  site.Boulders({{-1.5f, 13}, {2, 0.6f}}, 4, 0.9f);
}

void AddSteppingStones(Site& site) {
  site.Boulders({{-1.6f, 6}, {0.3f, 0.3f}}, 2, 0.8f);
  site.Boulders({{2.4f, 8.4f}, {0.4f, 0.4f}}, 2, 0.9f);
}

void AddLife(Site& site) {
  site.Put(Parasol(kPink), {3.6f, 15.4f}, {0, 0.8f});
  site.Put(Towel(kBlue), {1.9f, 14.8f}, {15, 0.9f});
  site.Put(Crab(), {-5, 5}, {70, 1.3f});
  site.Put(Crab(), {0.4f, 14}, {190, 1.2f});
  site.Put(Starfish(kYellow), {5.7f, 6}, {0, 1.3f});
  site.Put(Starfish(kRed), {-5.1f, 3.6f}, {20, 1.1f});
  site.Put(Starfish(kPink), {1.1f, -1.3f}, {20, 0.7f});
  site.Onlooker({2.9f, 0.5f}, -35, 6, OnlookerPose::Cheer);
  site.Grow(Palm, {{-4.5f, 16}, {2, 1.5f}}, 2, 0.7f);
  site.Grow(Fern, {{-4, 8}, {4, 11}}, 8, 0.8f);
  site.Drift(SwimRing(kRed), {4.3f, 10.8f});
  site.Reef({{-3.8f, 8}, {1.4f, 4.5f}}, 16, 0.7f);
  site.Reef({{4, 7}, {1.4f, 5}}, 16, 0.7f);
  site.Fish({0, 8});
}

}  // namespace

Builder LoadPools(Visit visit) {
  Site site(kPalette, -1, -1, visit);
  RaiseRock(site);
  if (site.IsReturn()) AddSteppingStones(site);
  AddLife(site);
  return site.Finish();
}
