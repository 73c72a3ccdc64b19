// A river between slate walls in autumn, under a rope bridge.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0x9C94B4), Color::Hex(0x827CA4), Color::Hex(0xB4ACC4), Color::Hex(0x70709C)},
    .ledge = Color::Hex(0xC4BCCC),
    .turf = Color::Hex(0xB8B03C),
    .paleTurf = Color::Hex(0xE6C64C),
    .stain = Color::Hex(0x444C68),
    .shade = Color::Hex(0x5C5890),
    .sea{Color::Hex(0x66E8E0), Color::Hex(0x1CACC8), Color::Hex(0x0C6C9C)},
    .overgrowth = 0.55f,
};

void RaiseWalls(Site& site) {
  site.Stand({StandLook::Kind::Boards, Color::Hex(0xDCE6E4), Color::Hex(0x2E8F62)});
  site.Crags({{{0, -20, -13}, {30, 11}},
              {{3.5f, -6, -0.6f}, {1.8f, 2}, 0.03f},
              {{8.4f, -20, 3.4f}, {3.4f, 4}, 0.03f},
              {{15, -36, 12}, {5.4f, 7}, 0.03f},
              {{23, -52, 27}, {7.5f, 10}},
              {{21, -62, 47}, {11, 12}},
              {{25, -72, 70}, {16, 14}, 0.08f},
              {{38, -80, 98}, {18, 18}, 0.1f},
              {{-5, -12, 0.2f}, {2.3f, 2.5f}, 0.03f},
              {{-12, -34, 6}, {4.4f, 5}, 0.03f},
              {{-22, -56, 19}, {7, 9}},
              {{-24, -63, 42}, {11, 12}},
              {{-27, -76, 68}, {15, 15}, 0.08f},
              {{-16, -82, 100}, {24, 18}, 0.1f}});
  site.Stream({{27, 72}, {17, 68}, {9, 66}, {3, 65}}, 1.5f);
  site.Boulders({{-2, 62}, {6, 14}}, 9, 2.4f);
  site.Boulders({{-15, 29}, {2, 4}}, 4, 2);
}

/// Rockslides have all but choked the river.
void ChokeTheRiver(Site& site) {
  site.Crags({{{-9.5f, -93, 21}, {4.5f, 5}, 0.15f},
              {{10, -94, 28}, {5, 5}, 0.15f},
              {{1, -86, 8}, {5, 4}, 0.1f},
              {{-3, -96, 34}, {4, 3}, 0.15f},
              {{5.5f, -96, 17}, {2.4f, 2.4f}, 0.15f}});
  site.FallingRocks({9, -30, 12});
}

void AddLife(Site& site) {
  site.PutAt(RopeBridge(28), {-15.5f, -62.4f, 41}, {84});
  site.Put(House({4, 2.4f, 5}, Color::Hex(0xB8683C), Color::Hex(0x2E8F62)), {-20, 43}, {20, 1.2f});
  site.Put(Tent(kRed), {7.2f, 4}, {-40, 0.9f});
  site.Onlooker({-3.9f, 1}, 30, 7, OnlookerPose::Point);
  site.Grow(Pine, {{0, 6}, {17, 10}}, 8, 0.9f);
  site.Grow(AutumnTree, {{0, 14}, {26, 12}}, 12, 1.1f);
  site.Grow(AutumnTree, {{0, 60}, {40, 50}}, 54, 1.7f);
  site.Grow(Pine, {{0, 60}, {40, 50}}, 70, 1.8f);
  site.Grow(Bush, {{0, 2}, {12, 6}}, 10, 0.8f);
  site.Boat({3, 46}, 15, 2);
  site.Gulls({0, -50, 24}, 3, 6);
  site.Motes(Color::Hex(0xFFB030), 0.8f);
}

}  // namespace

Builder LoadGorge(Visit visit) {
  Site site(kPalette, -88, -93, visit);
  RaiseWalls(site);
  if (site.IsReturn()) ChokeTheRiver(site);
  AddLife(site);
  return site.Finish();
}
