// A river between slate walls in autumn, under a rope bridge.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xC4BCDC), Color::Hex(0xA8A0CC), Color::Hex(0xD8D0E4), Color::Hex(0x9490C0)},
    .ledge = Color::Hex(0xE0D8E4),
    .turf{Color::Hex(0x7CB440), Color::Hex(0xD8CC4C)},
    .laterTurf{Color::Hex(0xD88C34), Color::Hex(0xF0C048)},
    .stain = Color::Hex(0x68749C),
    .shade = Color::Hex(0x9490C4),
    .sea{Color::Hex(0x66E8E0), Color::Hex(0x1CB4D0), Color::Hex(0x0C74AC)},
    .overgrowth = 0.45f,
};

// After the cliff behind the stand come the right wall, with x above zero, and then the left one.
// Around z 45 the left wall reaches to x -13 and the right one to x 11, which leaves a gap of 24
// for the rope bridge.
void RaiseWalls(Site& site) {
  site.Stand({StandLook::Kind::Boards, Color::Hex(0xDCE6E4), Color::Hex(0x2E8F62)});
  site.Crags({{{0, -20, -14}, {30, 10}},
              {{3.2f, -7, -1.2f}, {1.3f, 1.6f}, 0.02f},
              {{8.2f, -26, 2}, {2.4f, 2.8f}, 0.025f},
              {{16, -44, 11}, {4.4f, 6}, 0.03f},
              {{25, -56, 27}, {7, 10}, 0.04f},
              {{22, -62, 48}, {11, 10}},
              {{25, -72, 70}, {16, 14}, 0.08f},
              {{38, -80, 98}, {18, 18}, 0.1f},
              {{-4.8f, -15, 0}, {1.6f, 1.9f}, 0.02f},
              {{-13, -42, 5}, {3.6f, 4.4f}, 0.03f},
              {{-24, -62, 19}, {6.4f, 9}, 0.04f},
              {{-24, -63, 42}, {11, 12}},
              {{-27, -76, 68}, {15, 15}, 0.08f},
              {{-16, -82, 100}, {24, 18}, 0.1f}});
  // The first three points lie within the crag at x 25, z 70, whose edge is at x 9. The last one,
  // at x 3, is past that edge, so the course depends on where that crag stands.
  site.Stream({{27, 72}, {17, 68}, {9, 66}, {3, 65}}, 1.5f);
  site.Boulders({{-2, 62}, {6, 14}}, 9, 2.4f);
  site.Boulders({{-15, 29}, {2, 4}}, 4, 2);
}

/// Rockslides have all but choked the river.
void ChokeTheRiver(Site& site) {
  // The first slide lies right below the stand. The other two cover z 2 to 20 and z 18 to 38, but
  // the farther one ends at x -1, so the right side stays free of them there.
  site.Crags({{{0, -70, 2}, {5, 4}}, {{0, -96.4f, 11}, {15, 9}, 0.1f}, {{-11, -96.8f, 28}, {10, 10}, 0.1f}});
  site.FallingRocks({9, -34, 10});
}

void AddLife(Site& site) {
  // The height is fixed by hand between the -63 of the left bank and the -62 of the right one. At
  // 28 long the bridge overlaps the gap of 24 at both ends; moving either bank means fitting it
  // again.
  site.PutAt(RopeBridge(28), {-15.5f, -62.4f, 41}, {84});
  site.Put(House({4, 2.4f, 5}, Color::Hex(0xB8683C), Color::Hex(0x2E8F62)), {-20, 43}, {20, 1.2f});
  site.Put(Tent(kRed), {7.6f, 2.4f}, {-40, 0.9f});
  site.Onlooker({-4.1f, 0.8f}, 30, 7, OnlookerPose::Point);
  site.Grow(Pine, {{0, 6}, {17, 10}}, 8, 0.9f);
  site.Grow(AutumnTree, {{0, 14}, {26, 12}}, 12, 1.1f);
  // Shares its patch with the pines on the next line, so the two kinds mix on the far walls. Trees
  // there are scaled to about 1.7, against about 1 near the stand.
  site.Grow(AutumnTree, {{0, 60}, {40, 50}}, 54, 1.7f);
  site.Grow(Pine, {{0, 60}, {40, 50}}, 70, 1.8f);
  site.Grow(Bush, {{0, 2}, {12, 6}}, 10, 0.8f);
  site.Boat({3, 46}, 15, 2);
  site.Gulls({0, -50, 24}, 3, 6);
  site.Motes(Color::Hex(0xFFB030), 0.8f);
}

}  // namespace

// The slides are in place before AddLife plants and furnishes the gorge, so a return visit dresses
// the changed rock.
Builder LoadGorge(Visit visit) {
  Site site(kPalette, -88, -91, visit);
  RaiseWalls(site);
  if (site.IsReturn()) ChokeTheRiver(site);
  AddLife(site);
  return site.Finish();
}
