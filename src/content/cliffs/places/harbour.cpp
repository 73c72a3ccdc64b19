// A fishing village around its basin, seen from the jib of a hoist.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xC9BBB0), Color::Hex(0xB4A49C), Color::Hex(0xDACDC0), Color::Hex(0xA89890)},
    .ledge = Color::Hex(0xE2D6C4),
    .turf = Color::Hex(0x5DAE4A),
    .paleTurf = Color::Hex(0x9ACB58),
    .stain = Color::Hex(0x55665A),
    .shade = Color::Hex(0x7C7498),
    .sea{Color::Hex(0x4ADCC4), Color::Hex(0x12A8B4), Color::Hex(0x0A6C9C)},
};

constexpr std::array kWalls{Color::Hex(0xFFD25A), Color::Hex(0xFF9A8A), kChalk, Color::Hex(0x7FD0E8),
                            Color::Hex(0xFFB070)};
constexpr std::array kRoofs{Color::Hex(0xE8603A), Color::Hex(0xD94A38), Color::Hex(0xF07E48)};

void RaiseRock(Site& site) {
  const float sea = site.Sea();
  site.Stand({StandLook::Kind::Girder, Color::Hex(0x6C7C98), kYellow}, StandEdge::WalkOffJump);
  site.Crags({{{-3.4f, -5.5f, -0.8f}, {1.6f, 1.8f}},
              {{-7.4f, -17, 2}, {3.2f, 3}},
              {{-12, -26, 8}, {4.2f, 4.5f}},
              {{5.4f, -12, -0.4f}, {2.4f, 2.4f}},
              {{0, -10, -9}, {16, 7}},
              {{-6, sea + 3, 37}, {13, 6}, 0.1f},
              {{-8, sea + 6, 45}, {15, 6}, 0.1f}});
}

void BuildPort(Site& site) {
  const float deck = site.Sea() + 1.3f;
  site.PutAt(Quay(22, 5), {-20, deck, 29.5f}, {90});
  site.PutAt(Quay(20, 5), {-15, deck - 0.05f, 9}, {6});
  site.PutAt(Quay(19, 5), {10.5f, deck, 0}, {14});
  site.PutAt(Quay(10, 2.6f), {15, deck - 0.05f, 18}, {-25});
  site.PutAt(Lighthouse(), {10.4f, deck, 27.6f}, {0, 0.8f});
  site.PutAt(Pier(4.5f), {-4, deck - 0.2f, 27}, {180});
  site.Put(Crane(), {-10, 28.6f}, {150, 0.9f});
  site.Put(Cargo(), {-0.4f, 29.6f}, {90, 0.9f});
  site.Put(Cargo(), {11.4f, 8}, {14, 0.9f});
  site.Put(Parasol(kRed), {-6, 29.6f}, {0, 0.9f});
  site.Put(Parasol(kBlue), {12.4f, 13}, {0, 0.9f});
  site.Boulders({{13, 28}, {2.5f, 3.5f}}, 8, 1.4f);
  site.Put(SwimRing(kRed), {-1.15f, -1.4f}, {0, 0.6f});
  site.Lamp({1, -1.3f});
}

void BuildVillage(Site& site) {
  const std::initializer_list<Vec3> plots{{-13, 34.5f, 5}, {-9, 35, 0},    {-5, 34.4f, -4}, {-1, 35, 4},
                                          {3, 35.6f, -10}, {-12, 42, 90},  {-6.5f, 42, 85}, {-1, 42.5f, 95},
                                          {-11, 9, 20},    {-7, 2.4f, 30}, {-14, 18, 96},   {-14, 23, 96}};
  size_t count = 0;
  for (const Vec3& plot : plots) {
    const Vec3 size{3, count % 3 == 0 ? 3.4f : 2.2f, 3.4f};
    site.Put(House(size, kWalls[count % kWalls.size()], kRoofs[count % kRoofs.size()]), {plot.x, plot.y}, {plot.z});
    ++count;
  }
  site.Onlooker({4, 0.8f}, -20, 3, OnlookerPose::Cheer);
  site.Grow(BlossomTree, {{5.8f, -0.5f}, {1, 1}}, 1, 0.6f);
  site.Grow(BlossomTree, {{-5, 38}, {14, 4}}, 5, 0.8f);
  site.Grow(Bush, {{-8, 6}, {6, 8}}, 12);
}

void MoorBoats(Site& site) {
  site.Boat({-6.4f, 24.4f}, 5, 0);
  site.Boat({-1.6f, 24.6f}, -8, 1);
  site.Boat({-10.2f, 18}, 8, 2);
  site.Float(Sailboat(kBlue), {6, 34}, {-15});
  site.Float(Sailboat(kRed), {8.2f, 9}, {16, 0.9f});
  site.Buoy({5, 26});
  site.Gulls({0, -20, 19}, 3, 5);
}

void CrowdTheBasin(Site& site) {
  site.Float(Ship(kRed), {-3.6f, 14}, {50, 0.6f});
  site.PutAt(Pier(8), {12.4f, site.Sea() + 1, 16.5f}, {-80});
}

}  // namespace

Builder LoadHarbour(Visit visit) {
  Site site(kPalette, -22, -23.5f, visit);
  RaiseRock(site);
  BuildPort(site);
  if (site.IsReturn()) CrowdTheBasin(site);
  BuildVillage(site);
  MoorBoats(site);
  return site.Finish();
}
