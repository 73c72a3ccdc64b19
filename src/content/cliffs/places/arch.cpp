// A desert of red mesas, and a natural bridge to dive in front of or through.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xE8703C), Color::Hex(0xD4552E), Color::Hex(0xF29A5A), Color::Hex(0xC44A32)},
    .ledge = Color::Hex(0xF5A868),
    .turf = Color::Hex(0xF2B872),
    .paleTurf = Color::Hex(0xFAD596),
    .stain = Color::Hex(0x7A3C38),
    .shade = Color::Hex(0x8C4C74),
    .sea{Color::Hex(0x5CF0D0), Color::Hex(0x10B8B8), Color::Hex(0x08749C)},
    .overgrowth = 0.3f,
    .hasMeadows = false,
};

void RaiseMesas(Site& site) {
  site.Stand({StandLook::Kind::Boards, Color::Hex(0xE8F4EE), Color::Hex(0x1FB5A8)});
  site.Crags({{{3.4f, -5, -0.7f}, {1.7f, 1.9f}, 0.04f},
              {{-5, -12, 0.4f}, {2.3f, 2.5f}, 0.04f},
              {{9.4f, -25, 5}, {3.2f, 3.6f}},
              {{-13, -36, 10}, {4, 4.6f}},
              {{19, -52, 16}, {4.5f, 5.5f}},
              {{0, -18, -12}, {28, 10}},
              {{-18, -48, 34}, {5.5f, 6}, 0.07f},
              {{17, -49, 36}, {5.5f, 6}, 0.07f},
              {{-24, -58, 62}, {11, 9}, 0.2f},
              {{22, -55, 66}, {9, 8}, 0.2f},
              {{2, -58, 72}, {3, 3}, 0.2f}});
  site.Arch({-16, -48, 34}, {15, -49, 36}, 2.7f);
  site.Beach({{-24, 24}, {6, 8}}, kPalette.paleTurf);
  site.Beach({{14, 60}, {9, 6}}, kPalette.paleTurf);
  site.Boulders({{18, 26}, {3, 3}}, 5, 2);
  site.Boulders({{-8, 60}, {5, 5}}, 6, 2.2f);
}

/// A nearer bridge, which catches the long throws, and what is left of a third.
void AddSecondArch(Site& site) {
  site.Crags({{{-13, -34, 21}, {3, 3}, 0.03f}, {{13, -35, 22}, {3, 3}, 0.03f}});
  site.Arch({-12, -34, 21}, {12, -35, 22}, 1.6f);
  site.Crags({{{-4, -63, 17}, {2.6f, 2.2f}, 0.15f}, {{5, -64, 23}, {2.6f, 2.4f}, 0.15f}});
}

void AddLife(Site& site) {
  site.Put(Tent(Color::Hex(0x1FB5A8)), {8.6f, 5.8f}, {-50});
  site.Put(Tent(kYellow), {-17, 34}, {120, 1.2f});
  site.Grow(Cactus, {{1.2f, -1.5f}, {0.2f, 0.2f}}, 1, 0.28f);
  site.Onlooker({-3.9f, 1.2f}, 20, 5, OnlookerPose::Cheer);
  site.Grow(Cactus, {{3.2f, -0.2f}, {0.8f, 0.8f}}, 1, 0.6f);
  site.Grow(Cactus, {{0, 20}, {24, 24}}, 22, 1.1f);
  site.Grow(Palm, {{-24, 24}, {5, 7}}, 5, 1.3f);
  site.Grow(Palm, {{13, 58}, {8, 4}}, 6, 1.4f);
  site.Grow(Cactus, {{0, 62}, {32, 10}}, 14, 1.5f);
  site.Grow(Bush, {{0, 30}, {30, 40}}, 44, 1.1f);
  site.Reef({{0, 40}, {20, 16}}, 30, 1.8f);
  site.Balloon({-7, -36, 34}, 0);
  site.Balloon({9, -44, 50}, 1);
  site.Fish({6, 16});
}

}  // namespace

Builder LoadArch(Visit visit) {
  Site site(kPalette, -56, -61, visit);
  RaiseMesas(site);
  if (site.IsReturn()) AddSecondArch(site);
  AddLife(site);
  return site.Finish();
}
