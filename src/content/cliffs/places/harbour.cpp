// A fishing village around its basin, seen from the jib of a hoist.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xE4D0BC), Color::Hex(0xD0B8A4), Color::Hex(0xF0E0CC), Color::Hex(0xC4AC9C)},
    .ledge = Color::Hex(0xF0E4D0),
    .turf{Color::Hex(0x50AE48), Color::Hex(0x9ACB58)},
    .laterTurf{Color::Hex(0x84B03C), Color::Hex(0xC8D058)},
    .stain = Color::Hex(0x708468),
    .shade = Color::Hex(0xA898B8),
    .sea{Color::Hex(0x4ADCC4), Color::Hex(0x12A8B4), Color::Hex(0x0A6C9C), kWhite.WithAlpha(0.25f)},
};

constexpr std::array kWalls{Color::Hex(0xFFD25A), Color::Hex(0xFF9A8A), kChalk, Color::Hex(0x7FD0E8),
                            Color::Hex(0xFFB070)};
// Five wall colours and three roof colours share no factor, so stepping through both at once gives
// 15 different pairs before one repeats. The 11 houses therefore all differ.
constexpr std::array kRoofs{Color::Hex(0xE8603A), Color::Hex(0xD94A38), Color::Hex(0xF07E48)};

// The two shores at the back are measured from the sea, so they stay just above it if its level
// changes. The ledges near the stand have fixed heights.
void RaiseRock(Site& site) {
  const float sea = site.Sea();
  // With WalkOffJump the stand has no rail at its tip but a trigger beyond it, so the diver can
  // walk off the end.
  site.Stand({StandLook::Kind::Girder, Color::Hex(0x6C7C98), kYellow}, StandEdge::WalkOffJump);
  site.Crags({{{-3, -6, -2.2f}, {1.3f, 1.5f}, 0.03f},
              {{-7.6f, -26, 0.6f}, {3, 3}},
              {{4.6f, -13, -0.8f}, {1.7f, 1.8f}, 0.03f},
              {{0, -10, -10}, {16, 6.5f}},
              {{-7, sea + 2.4f, 33}, {11, 5}, 0.1f},
              {{-8, sea + 5, 42}, {15, 6}, 0.1f}});
}

void BuildPort(Site& site) {
  // Common height of the quays. Where two of them overlap, one lies 0.05 lower, because two faces
  // at the same height would flicker.
  const float deck = site.Sea() + 1.1f;
  site.PutAt(Quay(21, 3.6f), {-20, deck, 25.6f}, {90});
  site.PutAt(Quay(23, 6), {-10.2f, deck - 0.05f, 2}, {-12});
  site.PutAt(Quay(19, 5), {8.6f, deck, -2}, {17});
  // Runs 10 from its start at x 14, z 15, turned by -27 degrees, and so ends near x 9.5, z 23.9,
  // under the lighthouse.
  site.PutAt(Quay(10, 2.6f), {14, deck - 0.05f, 15}, {-27});
  site.PutAt(Lighthouse(), {9.4f, deck, 23.6f}, {0, 0.72f});
  site.PutAt(Pier(3), {-4.6f, deck - 0.2f, 24}, {180});
  // From here on most props name no height. They rely on the quays above being there already, so
  // keep this order.
  site.Put(Crane(), {-9.6f, 25}, {140, 0.8f});
  site.Put(Cargo(), {-1, 25.7f}, {90, 0.8f});
  site.Put(Cargo(), {9.8f, 5.6f}, {17, 0.85f});
  site.Put(Parasol(kRed), {-6.4f, 26}, {0, 0.85f});
  site.Put(Parasol(kBlue), {11, 10}, {0, 0.85f});
  site.Boulders({{11.6f, 25}, {2.2f, 2.6f}}, 7, 1.3f);
  site.Put(SwimRing(kRed), {-0.95f, -1.3f}, {0, 0.55f});
  site.Lamp({-1.8f, 24.3f});
}

// The first four plots lie on the lower shore and the next three, at z 39 and beyond, on the upper
// one. The last four follow the long quay on the left, which is why BuildPort must run before
// this.
void BuildVillage(Site& site) {
  // Each is an x, a z and a yaw.
  const std::initializer_list<Vec3> plots{{-13, 30, 5},       {-9, 30.4f, 0},   {-5, 30, -4},       {-1, 30.4f, 4},
                                          {-11, 39, 90},      {-5.5f, 39, 85},  {0, 39.5f, 95},     {-7.4f, 1, 20},
                                          {-11.2f, 7.6f, 78}, {-12.4f, 12, 78}, {-13.6f, 16.6f, 78}};
  size_t count = 0;
  for (const Vec3& plot : plots) {
    // Houses 0, 3, 6 and 9 are tall. As there are also three roof colours, tall houses share the
    // first of them; a fourth colour would break that link.
    const Vec3 size{3, count % 3 == 0 ? 3.4f : 2.2f, 3.4f};
    // House 7, for example, gets wall colour 2, roof colour 1 and the low height.
    site.Put(House(size, kWalls[count % kWalls.size()], kRoofs[count % kRoofs.size()]), {plot.x, plot.y}, {plot.z});
    ++count;
  }
  site.Onlooker({3.7f, 0.1f}, -20, 3, OnlookerPose::Cheer);
  site.PlantAt(BlossomTree, {5.3f, -1}, 0.55f);
  site.Grow(BlossomTree, {{-5, 33}, {12, 4}}, 5, 0.8f);
  site.Grow(Bush, {{-8, 6}, {6, 8}}, 12);
}

void MoorBoats(Site& site) {
  site.Boat({-7.2f, 21.4f}, 5, 0);
  site.Boat({-2, 22.4f}, 80, 1);
  site.Boat({-6.2f, 6.6f}, -12, 2);
  site.Float(Sailboat(kBlue), {5.6f, 28}, {-15});
  site.Float(Sailboat(kRed), {5.8f, 4}, {17, 0.85f});
  site.Buoy({4.6f, 22.6f});
  site.Gulls({0, -20, 17}, 3, 5);
}

void CrowdTheBasin(Site& site) {
  site.Float(Ship(kBlue), {-0.6f, 12.6f}, {68, 0.72f});
  // Sits 0.2 below the quays, like the pier in BuildPort. Turned by -80 degrees, its 8 metres
  // reach from x 12 to about x 4, out into the basin.
  site.PutAt(Pier(8), {12, site.Sea() + 0.9f, 17}, {-80});
}

}  // namespace

// The ship and the extra pier come only on a return visit, and before the village and the boats.
Builder LoadHarbour(Visit visit) {
  Site site(kPalette, -22, -23, visit);
  RaiseRock(site);
  BuildPort(site);
  if (site.IsReturn()) CrowdTheBasin(site);
  BuildVillage(site);
  MoorBoats(site);
  return site.Finish();
}
