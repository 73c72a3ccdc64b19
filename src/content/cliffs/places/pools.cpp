// A low hop into a clear pool among pink granite boulders.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xF8C4B0), Color::Hex(0xECAC9C), Color::Hex(0xFCD8C4), Color::Hex(0xE09C94)},
    .ledge = Color::Hex(0xFCDCC8),
    .turf{Color::Hex(0x56B448), Color::Hex(0xA4D656)},
    .laterTurf{Color::Hex(0x48AC50), Color::Hex(0xB8D858)},
    .stain = Color::Hex(0x8C9C70),
    .shade = Color::Hex(0xC0A0B8),
    .sea{Color::Hex(0x6CF2D8), Color::Hex(0x20CCD4), Color::Hex(0x10A0CC), kWhite.WithAlpha(0.16f)},
};

// The three rocks round the pool are measured from the sea, so they keep standing just above the
// water. The ledges beside the stand have fixed heights.
void RaiseRock(Site& site) {
  const float sea = site.Sea();
  // No rail closes the tip here; a trigger just past it turns a step off the end into a jump.
  site.Stand({StandLook::Kind::Springboard, Color::Hex(0xFFD84A), kChalk}, StandEdge::WalkOffJump);
  site.Crags({{{-3.2f, -5, -1.8f}, {1.3f, 1.4f}, 0.06f},
              {{4, -9, -0.2f}, {1.6f, 1.8f}, 0.08f},
              {{0, -6, -7}, {9, 5}},
              {{-6.4f, sea + 1.8f, 4.6f}, {2, 2.6f}, 0.2f, true},
              {{7.2f, sea + 1.4f, 6}, {2, 2.6f}, 0.2f, true},
              {{-5, sea + 1.6f, 15.4f}, {3.6f, 2.8f}, 0.2f}});
  site.Beach({{3.5f, 15.6f}, {6, 4}}, Color::Hex(0xFAE8C0));
  site.Boulders({{-6.4f, 10.5f}, {1.2f, 3}}, 7, 1.5f);
  site.Boulders({{6.8f, 11.5f}, {1.2f, 2.4f}}, 6, 1.4f);
  site.Boulders({{-1.5f, 13}, {2, 0.6f}}, 4, 0.9f);
}

// Both pairs lie in the open middle between the side rocks, which end at x -4.4 and start at x
// 5.2. They narrow the water that was free on the first visit.
void AddSteppingStones(Site& site) {
  site.Boulders({{-1.6f, 6}, {0.3f, 0.3f}}, 2, 0.8f);
  site.Boulders({{2.4f, 8.4f}, {0.4f, 0.4f}}, 2, 0.9f);
}

// Places are matched to the rock by hand. The parasol and towel lie on the beach, which starts at
// z 11.6, and the crab at x -5 sits on the left rock, which spans x -8.4 to -4.4.
void AddLife(Site& site) {
  site.Put(Parasol(kPink), {3.4f, 13.4f}, {0, 0.8f});
  site.Put(Towel(kBlue), {1.8f, 13.2f}, {15, 0.9f});
  site.Put(Crab(), {-5, 5}, {70, 1.3f});
  site.Put(Crab(), {0.2f, 13}, {190, 1.2f});
  site.Put(Starfish(kYellow), {5.7f, 6}, {0, 1.3f});
  site.Put(Starfish(kRed), {-5.1f, 3.6f}, {20, 1.1f});
  site.Put(Starfish(kPink), {0.9f, -1.2f}, {20, 0.7f});
  site.Onlooker({3.1f, 0.4f}, -35, 6, OnlookerPose::Cheer);
  site.Grow(Palm, {{-4.5f, 16}, {2, 1.5f}}, 2, 0.7f);
  site.Grow(Fern, {{-4, 8}, {4, 11}}, 8, 0.8f);
  // At z 10.8 the ring is just short of the beach, so it has water to drift on.
  site.Drift(SwimRing(kRed), {4.3f, 10.8f});
  // The two reefs line the sides and leave x -2.6 to 2.8 free of coral.
  site.Reef({{-3.8f, 8}, {1.2f, 4.5f}}, 11, 0.7f);
  site.Reef({{4, 7}, {1.2f, 5}}, 11, 0.7f);
  site.Fish({0, 8});
}

}  // namespace

// The stones are set after the rock and before the props and plants.
Builder LoadPools(Visit visit) {
  Site site(kPalette, -1, -1, visit);
  RaiseRock(site);
  if (site.IsReturn()) AddSteppingStones(site);
  AddLife(site);
  return site.Finish();
}
