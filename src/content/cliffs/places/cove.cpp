// An open bay with a bathing beach, where nothing is in the way.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xF9C484), Color::Hex(0xF0A86A), Color::Hex(0xFDD69E), Color::Hex(0xEA9A62)},
    .ledge = Color::Hex(0xFDE2B0),
    .turf{Color::Hex(0x4CB03C), Color::Hex(0x9AD44A)},
    .laterTurf{Color::Hex(0x3CA848), Color::Hex(0xB0D850)},
    .stain = Color::Hex(0xA07C58),
    .shade = Color::Hex(0xC498A8),
    .sea{Color::Hex(0x62F0D6), Color::Hex(0x12C0D0), Color::Hex(0x0880C4), kWhite.WithAlpha(0.4f)},
};

constexpr Color kSand = Color::Hex(0xF7E2AE);

// Crags by the stand are measured down from the diver's feet, those farther out up from high
// water: sea + 2.5f stays 2.5 m above it if the levels in LoadCove change.
void RaiseRock(Site& site) {
  const float sea = site.Sea();
  site.Stand({});
  site.Crags({{{-2.9f, -5.5f, -2}, {1.3f, 1.5f}, 0.04f},
              {{4, -12, 0.4f}, {1.5f, 1.8f}, 0.04f},
              {{-7, -19, 4}, {1.9f, 2.2f}},
              {{9, sea + 2.5f, 8}, {2.2f, 2.6f}, 0.12f},
              {{0, -9, -9}, {13, 5.5f}},
              {{12.6f, sea + 4, 22}, {3.6f, 4}, 0.15f},
              {{8, sea + 7, 36}, {8, 5}, 0.15f},
              {{-10, sea + 5, 38}, {9, 5}, 0.15f}});
  site.Beach({{-2, 30}, {15, 8}}, kSand);  // A goal's width beyond the hardest throw.
  site.Beach({{-13, 18}, {4.6f, 8}}, kSand);
  site.Boulders({{10, 15}, {1, 2}}, 4, 1.1f);
  site.Boulders({{-7.6f, 8.4f}, {1, 1}}, 3, 0.8f);
}

// Needs the beaches from RaiseRock, as nearly everything here is given without a height. The palm
// patches around x -9 and 9 reach 4 m to either side, so these trees keep at least 5 m from the
// middle.
void FurnishBeach(Site& site) {
  site.Put(StrawHut(), {-6, 28}, {160});
  site.Put(Parasol(kRed), {-3.4f, 24.2f});
  site.Put(Parasol(kBlue), {3.6f, 24.6f}, {90});
  site.Put(Parasol(kYellow), {-9.4f, 16.5f}, {200});
  site.Put(Towel(kBlue), {-1.6f, 23.8f}, {10});
  site.Put(Towel(kPink), {5.3f, 24.8f}, {-20});
  site.Put(Towel(kRed), {-9.3f, 18.8f}, {-70});
  site.Put(Starfish(kRed), {1, 23}, {0, 1.4f});
  site.Put(SwimRing(kYellow), {-0.95f, -1.3f}, {0, 0.55f});
  // Drift and not Put, so the ring rides the tide instead of joining the solid land.
  site.Drift(SwimRing(kPink), {-5.5f, 18.4f}, {0, 1.3f});
  site.Onlooker({3.3f, 0.9f}, -30, 1, OnlookerPose::Wave);
  site.Put(Towel(kPink), {4.2f, 0.4f}, {20});
  // Only the first place names its type: the loop deduces the list's element type from it, which
  // bare braces alone would not allow.
  for (const Vec2& place : {Vec2{-8, 24}, {8, 25.4f}, {-6.6f, 4.6f}, {8.2f, 8.6f}}) site.PlantAt(Palm, place);
  // None straight ahead, where their crowns would hide the end of an overlong dive.
  for (const float x : {-9.0f, 9.0f}) site.Grow(Palm, {{x, 29}, {4, 2.5f}}, 3);
  site.Grow(Palm, {{12, 22}, {2, 3}}, 2, 0.9f);
  site.Grow(Fern, {{0, 5}, {9, 4}}, 4, 0.9f);
  site.Grow(Bush, {{0, 30}, {16, 8}}, 10);
}

void AddLife(Site& site) {
  // With the patch on the other side, this leaves the middle free of reef: 6.5 - 2.4 puts the
  // inner edge here at x 4.1, and -6.5 + 2 puts the other at -4.5.
  site.Reef({{6.5f, 13}, {2.4f, 3.5f}}, 16);
  site.Reef({{-6.5f, 13}, {2, 4}}, 10);
  site.Boat({7, 18.6f}, 65, 0);
  site.Fish({-2, 15});
  site.Gulls({0, -15, 18}, 2, 4);
}

// Used on return visits alone, so the bank written at x 2.2 always appears at -2.2. The crab
// shares the beach's centre and has to come after it to stand on the sand.
void AddSandbank(Site& site) {
  site.Beach({{2.2f, 11.6f}, {2.6f, 2}}, kSand);
  site.Put(Crab(), {2.2f, 11.6f}, {150, 1.5f});
  site.Boulders({{-3.5f, 10}, {1.2f, 1.2f}}, 3, 1);
}

}  // namespace

// The sandbank goes in between rock and furniture, so that whatever is set down later finds it
// there. The water's levels lie only 1 m apart here.
Builder LoadCove(Visit visit) {
  Site site(kPalette, -15, -16, visit);
  RaiseRock(site);
  if (site.IsReturn()) AddSandbank(site);
  FurnishBeach(site);
  AddLife(site);
  return site.Finish();
}
