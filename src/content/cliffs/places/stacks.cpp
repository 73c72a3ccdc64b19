// Chalk stacks with sheep on their tops, in a deep blue sea.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xFFFFFA), Color::Hex(0xE8E6E0), Color::Hex(0xF8F4EA), Color::Hex(0xD2D4D6)},
    .ledge = Color::Hex(0xF4F2E6),
    .turf = Color::Hex(0x3CAE48),
    .paleTurf = Color::Hex(0x8CD648),
    .stain = Color::Hex(0x5E7468),
    .shade = Color::Hex(0x7C8CB8),
    .sea{Color::Hex(0x58DCE0), Color::Hex(0x1494D0), Color::Hex(0x0A4CA4)},
    .overgrowth = 0.35f,
};

void RaiseStacks(Site& site) {
  site.Stand({StandLook::Kind::Boards, kChalk, kRed});
  site.Crags({{{-3.6f, -6, -0.6f}, {1.8f, 2}, 0.04f},
              {{4.6f, -10, 0}, {2.2f, 2.3f}, 0.04f},
              {{0, -14, -10}, {22, 8}},
              {{-9.2f, -24, 7}, {2.5f, 2.8f}, 0.035f},
              {{12.2f, -31, 12}, {2.8f, 3}, 0.035f},
              {{-17, -42, 21}, {3, 3.4f}},
              {{20, -46, 26}, {2.4f, 2.6f}},
              {{-8.5f, -37, 36}, {4.6f, 4}, 0.07f},
              {{9, -43, 41}, {4.8f, 4.4f}, 0.1f},
              {{-1, -48, 52}, {2, 2}, 0.12f},
              {{19, -41, 54}, {4, 4}, 0.1f},
              {{-21, -45, 50}, {3, 3}, 0.1f}});
  site.Boulders({{2, 37}, {3, 3}}, 5, 1.6f);
  site.Boulders({{-16, 30}, {3, 4}}, 5, 1.6f);
  site.Boulders({{16, 34}, {3, 3}}, 4, 1.5f);
}

/// The stumps of fallen stacks.
void AddStumps(Site& site) {
  site.Crags(
      {{{-3, -48, 14}, {2, 1.8f}, 0.12f}, {{5, -49, 21}, {2.4f, 2}, 0.12f}, {{-6.5f, -50, 25}, {2.2f, 2}, 0.12f}});
  site.Crags({{{3, -36, 26}, {3, 2.6f}, 0.04f}});
  site.Shark({9, 29});
}

void AddLife(Site& site) {
  site.Put(Lighthouse(), {8, 40}, {0, 1.05f});
  site.Put(House({2.6f, 2, 3.4f}, kChalk, kBlue), {11.4f, 42}, {70});
  site.Put(Sheep(), {-2.9f, 0.2f}, {50, 0.9f});
  for (const Vec2& place :
       {Vec2{-8.4f, 8}, {-9, 6}, {11.2f, 12.5f}, {-7, 34.5f}, {-9.5f, 35}, {-8, 37.5f}, {-16, 21}}) {
    site.Put(Sheep(), place, {97 * place.x});
  }
  site.OtherDiver({3.6f, -9.9f, 2.9f}, 12, 4);
  site.Grow(Bush, {{0, 28}, {24, 30}}, 36, 1.1f);
  site.Grow(Broadleaf, {{-10.5f, 37.5f}, {2, 2}}, 1);
  site.Grow(Broadleaf, {{19, 54}, {3, 3}}, 2);
  site.Drift(Sailboat(kYellow), {-9, 54}, {60, 1.2f});
  site.Buoy({14, 31});
  site.Gulls({-1, -20, 14}, 3, 5);
  site.Gulls({2, -40, 24}, 3, 7);
}

}  // namespace

Builder LoadStacks(Visit visit) {
  Site site(kPalette, -42, -47, visit);
  RaiseStacks(site);
  if (site.IsReturn()) AddStumps(site);
  AddLife(site);
  return site.Finish();
}
