// A desert of red mesas, and a natural bridge to dive in front of or through.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

// Site keeps a reference to its palette, so the palette must outlive it, as this constant does.
// With hasMeadows false, SowNearTheStand scatters small stones and no tufts or flowers.
constexpr Palette kPalette{
    .strata{Color::Hex(0xF58448), Color::Hex(0xE66638), Color::Hex(0xFAAC68), Color::Hex(0xD8583C)},
    .ledge = Color::Hex(0xFAB474),
    .turf{Color::Hex(0xF0B068), Color::Hex(0xFAD08C)},
    .laterTurf{Color::Hex(0xF4C8A0), Color::Hex(0xFCE4C0)},
    .stain = Color::Hex(0xA0503C),
    .shade = Color::Hex(0xB87088),
    .sea{Color::Hex(0x5CF0D0), Color::Hex(0x10B8C0), Color::Hex(0x0874AC)},
    .overgrowth = 0.3f,
    .hasMeadows = false,
};

void RaiseMesas(Site& site) {
  site.Stand({StandLook::Kind::Boards, Color::Hex(0xE8F4EE), Color::Hex(0x1FB5A8)});
  site.Crags({{{3, -6, -1.4f}, {1.2f, 1.5f}, 0.02f},
              {{-4.8f, -15, 0}, {1.6f, 1.8f}, 0.025f},
              {{10, -32, 5}, {2.6f, 2.8f}, 0.035f},
              {{-14.6f, -45, 11}, {3, 3.4f}},
              {{21, -59, 17}, {3.6f, 4.4f}},
              {{0, -18, -13}, {28, 9}},
              {{-19, -48, 34}, {4.6f, 5}, 0.07f},
              {{18, -49, 36}, {4.6f, 5}, 0.07f},
              {{-24, -58, 62}, {11, 9}, 0.2f},
              {{22, -55, 66}, {9, 8}, 0.2f},
              {{2, -58, 72}, {3, 3}, 0.2f}});
  // The ends share the heights of the two crags at x -19 and 18 and lie 2 m in from their centres.
  // If either crag moves, its end of the bridge has to move with it.
  site.Arch({-17, -48, 34}, {16, -49, 36}, 2.3f);
  site.Beach({{-24, 24}, {6, 8}}, kPalette.turf[1]);
  site.Beach({{14, 60}, {9, 6}}, kPalette.turf[1]);
  site.Boulders({{18, 26}, {3, 3}}, 5, 2);
  site.Boulders({{-8, 60}, {5, 5}}, 6, 2.2f);
}

/// A nearer bridge, which catches the long throws, and what is left of a third.
void AddSecondArch(Site& site) {
  // These calls run only on a return visit, when Finish flips x: the crag written at -12.4 ends up
  // at 12.4. The bridge's ends lie 0.8 m in from the crags' centres, at the same heights.
  site.Crags({{{-12.4f, -24, 16}, {2.4f, 2.4f}, 0.02f}, {{12.4f, -25, 17}, {2.4f, 2.4f}, 0.02f}});
  site.Arch({-11.6f, -24, 16}, {11.6f, -25, 17}, 1.1f);
  site.Crags({{{-1, -64.4f, 11}, {8, 6}, 0.1f}, {{7, -64.8f, 25}, {5.4f, 5}, 0.1f}});
}

void AddLife(Site& site) {
  site.Put(Tent(Color::Hex(0x1FB5A8)), {9.2f, 5.2f}, {-50});
  site.Put(Tent(kYellow), {-17, 34}, {120, 1.2f});
  site.PlantAt(Cactus, {0.95f, -1.3f}, 0.22f);
  site.Onlooker({-4.1f, 0.7f}, 20, 5, OnlookerPose::Cheer);
  site.PlantAt(Cactus, {2.6f, -0.8f}, 0.55f);
  // 22 is a ceiling: the patch reaches from z -4 to 44, and spots without free soil stay bare.
  site.Grow(Cactus, {{0, 20}, {24, 24}}, 22, 1.1f);
  site.Grow(Palm, {{-24, 24}, {5, 7}}, 5, 1.3f);
  site.Grow(Palm, {{13, 58}, {8, 4}}, 6, 1.4f);
  site.Grow(Cactus, {{0, 62}, {32, 10}}, 14, 1.5f);
  site.Grow(Bush, {{0, 30}, {30, 40}}, 44, 1.1f);
  site.Reef({{0, 40}, {20, 16}}, 30, 1.8f);
  site.Balloon({-9, -52, 44}, 0);
  site.Balloon({7, -56, 52}, 1);
  site.Fish({6, 16});
}

}  // namespace

// The second bridge must be up before AddLife, which sets things by x and z on the ground of that
// moment. High water is passed before low, here 6 m apart. Finish moves the meshes out of the
// site, so nothing can be added after it.
Builder LoadArch(Visit visit) {
  Site site(kPalette, -56, -62, visit);
  RaiseMesas(site);
  if (site.IsReturn()) AddSecondArch(site);
  AddLife(site);
  return site.Finish();
}
