// Chalk stacks with sheep on their tops, in a deep blue sea.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xFFFFFA), Color::Hex(0xF0ECE2), Color::Hex(0xFFFAEE), Color::Hex(0xDCDCDA)},
    .ledge = Color::Hex(0xF4F2E6),
    .turf{Color::Hex(0x34A846), Color::Hex(0x8CD648)},
    .laterTurf{Color::Hex(0x5CA83C), Color::Hex(0xC8D050)},
    .stain = Color::Hex(0x7C9484),
    .shade = Color::Hex(0xA0B0D4),
    .sea{Color::Hex(0x58DCE0), Color::Hex(0x1494D0), Color::Hex(0x0A4CA4), kWhite.WithAlpha(0.65f)},
    .overgrowth = 0.35f,
};

// The stacks are small, many only 2 to 4 to each side, so whatever stands on one has little room.
// Check the places in AddLife after moving or shrinking any of them.
void RaiseStacks(Site& site) {
  site.Stand({StandLook::Kind::Boards, kChalk, kRed});
  site.Crags({{{-3.3f, -8, -0.8f}, {1.3f, 1.6f}, 0.02f},
              {{5.6f, -17, 0.4f}, {1.6f, 1.8f}, 0.025f},
              {{0, -14, -11}, {22, 7}},
              {{-9.6f, -28, 8}, {1.9f, 2.1f}, 0.03f},
              {{13, -37, 14}, {2.2f, 2.4f}, 0.035f},
              {{-17, -46, 22}, {2.4f, 2.6f}},
              {{-9, -42, 37}, {4, 3.4f}, 0.07f},
              {{8.6f, -47, 38.6f}, {4.4f, 3.8f}, 0.1f},
              {{-1, -48, 52}, {2, 2}, 0.12f},
              {{19, -41, 54}, {4, 4}, 0.1f},
              {{-21, -45, 50}, {3, 3}, 0.1f}});
  site.Boulders({{2, 37}, {3, 3}}, 5, 1.6f);
  site.Boulders({{-16, 30}, {3, 4}}, 5, 1.6f);
  site.Boulders({{16, 34}, {3, 3}}, 4, 1.5f);
}

/// The stumps of fallen stacks.
void AddStumps(Site& site) {
  // Two stumps are low and the third rises about 15 higher. Their x ranges run from -11.4 to 7.2,
  // across the line straight ahead of the stand; the shark at x 11 stays clear of them.
  site.Crags(
      {{{-1.6f, -50.6f, 11}, {6, 5}, 0.1f}, {{-7, -51, 24}, {4.4f, 4}, 0.1f}, {{3.6f, -36, 27}, {3.6f, 3.8f}, 0.04f}});
  site.Shark({11, 24});
}

void AddLife(Site& site) {
  // Shares one stack with the house on the next line. That stack spans x 4.2 to 13, and the two
  // stand 3.4 apart on it.
  site.Put(Lighthouse(), {7.4f, 37.6f}, {0, 0.9f});
  site.Put(House({2.6f, 2, 3.4f}, kChalk, kBlue), {10.8f, 39}, {70});
  site.Put(Sheep(), {-2.8f, -0.1f}, {50, 0.9f});
  for (const Vec2& place :
       {Vec2{-8.8f, 8.6f}, {-9.6f, 7.2f}, {12.2f, 14}, {-7, 35.5f}, {-9.5f, 35}, {-8, 37.5f}, {-16, 22}}) {
    // A large factor turns neighbours well apart: the sheep at x -8.8 and -9.6 differ by 77.6
    // degrees. Yaws beyond a full turn simply wrap round.
    site.Put(Sheep(), place, {97 * place.x});
  }
  // Present on the first visit only. The height is 0.1 above the stack at x 5.6, whose top is at
  // -17, so the two numbers belong together.
  if (!site.IsReturn()) site.OtherDiver({5.2f, -16.9f, 3.1f}, 22, 4);
  // This patch takes in open sea as well as many stacks, while the two for Broadleaf below each
  // fit inside a single stack.
  site.Grow(Bush, {{0, 28}, {24, 30}}, 36, 1.1f);
  site.Grow(Broadleaf, {{-10.5f, 37.5f}, {2, 2}}, 1);
  site.Grow(Broadleaf, {{19, 54}, {3, 3}}, 2);
  site.Drift(Sailboat(kYellow), {-9, 54}, {60, 1.2f});
  site.Buoy({14, 31});
  site.Gulls({-1, -20, 14}, 3, 5);
  site.Gulls({2, -40, 24}, 3, 7);
}

}  // namespace

// Stumps join the rock before the sheep, houses and plants are placed.
Builder LoadStacks(Visit visit) {
  Site site(kPalette, -42, -46, visit);
  RaiseStacks(site);
  if (site.IsReturn()) AddStumps(site);
  AddLife(site);
  return site.Finish();
}
