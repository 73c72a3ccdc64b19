"""Landmarks."""

from diorama import *
from properties.catalogue import built_on


@built_on(GRASS)
def mansion(s):
    s.patch(0, 2.6, 2, 4.4, SAND)
    s.box(0, -1.8, 7.4, 3.4, 3.8, CREAM).windows(6, 2, 2, frame=None).door(BARK).hip(SLATE, 1.6, 0.25)
    s.box(0, 0.6, 3.2, 1.4, 0.3, WHITE)
    s.posts([(x, 1.1, 0.4) for x in (-1.3, -0.45, 0.45, 1.3)], 3.2, WHITE, 0.32)
    s.box(0, 0.3, 3.2, 2, 0.35, WHITE, 3.5).gable(SLATE, 1, 0.1).porthole(0.65, 0.2, color=GOLD)
    for x in (-2.6, 2.6):
        s.box(x, 3.4, 2.2, 0.6, 0.6, LEAF)
    s.drum(0, 3.2, 0, 0.9, 0.35, WHITE)
    s.flat(ring(0, 3.2, 0.35, 0.7), SEA)
    s.cone(0, 3.2, 0.35, 0.25, 1.1, GLASS)


@built_on(PAVING)
def seafront_hotel(s):
    s.box(-2.5, -1.2, 2.2, 3.4, 4.4, MINT).windows(2, 0, 4, frame=None, color=BLUE).terrace(WHITE, PINK)
    tower = s.box(0, -1, 2.8, 4.2, 6.2, WHITE).windows(3, 3, 5, frame=None, color=BLUE).cap(PINK, 0.12)
    s.box(0, -1, 1.7, 2.6, 0.8, WHITE, tower.top).cap(PINK, 0.1)
    s.box(2.5, -1.2, 2.2, 3.4, 4.4, MINT).windows(2, 3, 4, frame=None, color=BLUE).terrace(WHITE, PINK)
    s.box(0, 1.6, 2.2, 1, 1.5, WHITE).door(GOLD, 0, 1.2, 1.2).cap(PINK, 0.3)
    s.palm(-3.2, 3.2, 3, -0.3)
    s.car(2.4, 3.2, RED)


@built_on(SEA)
def super_yacht(s):
    s.hull(0, 0, 11.4, 4.2, 1.7, NAVY)
    z = 1.7
    for x, length, beam in ((-0.7, 6.2, 2.9), (-1, 4.4, 2.4), (-1.2, 2.6, 1.9)):
        z = s.box(x, 0, length, beam, 1, WHITE, z).band(0.35, 0.45, "#2b6cb8").cap(WHITE, 0.25, 0.16).top
    s.posts([(-1.6, 0, z)], 1.2, WHITE)
    s.ball(-0.7, 0, z + 0.3, 0.4, WHITE)
    s.flag(-1.6, 0, z + 0.8, GOLD)
    s.flat(ring(3.6, 0, 1.7, 0.7), WHITE)
    s.flat(ring(3.6, 0, 1.7, 0.52), SEA)


@built_on(PAVING)
def stadium(s):
    for x, y in ((-4, 1.2), (-2.8, -2.8), (1.2, -4)):
        s.posts([(x, y, 0)], 5.2, SLATE)
        s.box(x, y, 1.1, 0.4, 0.8, YELLOW, 5.2).cap(WHITE, 0.08, 0.1)
    s.drum(0, 0, 0, 3.8, 2, WHITE, NAVY, top_radius=4.2, sides=32)
    s.drum(0, 0, 2, 4.4, 0.5, WHITE, sides=32)
    s.loft(ring(0, 0, 2.5, 3.9, 16), ring(0, 0, 1.9, 2.7, 16), RED, YELLOW)
    s.flat(ring(0, 0, 1.9, 2.7, 16), "#4fc455")
    for marking in (oblong(0, 0, 1.9, 4, 2.8), oblong(1, 0, 1.9, 2, 2.8), ring(0, 0, 1.9, 0.55)):
        s.line(marking + marking[:1], WHITE, 0.09)


@built_on(GRASS)
def grand_hotel(s):
    def turret(x):
        s.box(x, -0.8, 1.8, 3.4, 5.2, "#ffd9b0").windows(1, 3, 4, arched=True, frame=None).cap(WHITE, 0.12)
        s.dome(x, -0.4, 5.45, 0.95, TEAL)
        s.flag(x, -0.4, 6.4)

    s.patch(0, 2.6, 1.4, 4.2, RED)
    turret(-3.1)
    hall = s.box(0, -1.2, 4.4, 3.4, 4.8, CREAM).windows(4, 0, 4, arched=True, frame=None).door(GOLD, 0, 1.3, 1.3)
    hall.awning(RED, 1.9).hip(TEAL, 1.5, 0.1)
    turret(3.1)
    s.tree(-2.4, 3.4, 0.7)
    s.tree(2.4, 3.4, 0.7)


@built_on(SEA)
def sea_castle(s):
    def tower(x, y):
        s.drum(x, y, 0.9, 0.8, 3.2, CREAM, sides=10)
        s.cone(x, y, 4.1, 1.05, 1.8, BLUE, sides=10)

    s.flat(ring(0, 0, 0, 4.9), WHITE, 0.55)
    s.drum(0, 0, 0, 4.6, 0.9, "#c9a58a", top_radius=4.1, sides=9)
    s.flat(ring(0, 0, 0.9, 4, 9), GRASS)
    tower(2.2, -2.2)
    tower(-2.2, 2.2)
    walls = s.box(0, 0, 3.8, 3.8, 2.1, CREAM, 0.9).door(BARK, 0.2, 1.3, 1.7, True)
    walls.windows(0, 2, 1, NAVY, None, True, 0.25)
    s.box(-0.4, -0.4, 2.2, 2.2, 3, CREAM, walls.top).windows(2, 2, 2, NAVY, None, True, 0.35).hip(BLUE, 1.9, 0.25)
    walls.battlements()
    s.flag(-0.4, -0.4, 8)


@built_on(PAVING)
def sky_tower(s):
    z = s.box(0, 0, 5.6, 5.6, 1.2, WHITE).windows(5, 5, frame=None, share=0.75).terrace(WHITE, GRASS).top
    for width, height in ((3.6, 3.2), (2.7, 2), (1.8, 1.2)):
        tier = s.box(0, 0, width, width, height, "#3b9cf0", z)
        z = tier.windows(3, 3, round(height / 0.65), "#bdf0ff", None, share=0.7).cap(WHITE, 0.1, 0.15).top
    s.cone(0, 0, z, 0.4, 1.5, GOLD)
    s.tree(-2.4, 4, 0.65)
    s.tree(4, -2.4, 0.65)
    s.sparkle(200, 60)


@built_on(SEA)
def cruise_ship(s):
    s.hull(0, 0, 11.6, 4.4, 2.2, RED, CREAM)
    z = 2.2
    for length, beam in ((7.2, 3.3), (6.6, 3.1), (6, 2.9)):
        cabins = s.box(-0.9, 0, length, beam, 0.8, WHITE, z).windows(9, 4, 1, BLUE, None, share=0.6)
        z = cabins.cap(WHITE, 0.14, 0.1).top
    s.patch(-0.9, 0, 5.8, 2.7, WOOD, z)
    for x in (-2.8, -1):
        s.drum(x, 0, z, 0.68, 1.3, YELLOW)
        s.drum(x, 0, z + 1.3, 0.68, 0.35, NAVY)
    s.pool(1, 0, 1.2, 1.4, z)
    s.flag(4.6, 0, 2.2, BLUE)


@built_on(PAVING)
def golden_palace(s):
    def minaret(x, y):
        s.drum(x, y, 0, 0.5, 4.4, WHITE, sides=10)
        s.drum(x, y, 4.4, 0.7, 0.2, TEAL, sides=10)
        s.onion(x, y, 4.6, 0.6, GOLD)

    minaret(2.8, -3.6)
    minaret(-3.8, 1.2)
    hall = s.box(-0.4, -1, 5.4, 4.2, 3, WHITE).windows(5, 4, 1, TEAL, GOLD, True).door(PURPLE, 0, 1.3, 2.3, True)
    s.drum(-0.4, -1, hall.terrace(GOLD, CREAM).top, 1.4, 0.8, WHITE)
    s.onion(-0.4, -1, 4.1, 1.75, GOLD)
    s.pool(-0.4, 3.1, 3.6, 1.5)
    minaret(3.6, 1)
    s.sparkle(104, 52)


@built_on(SAND)
def spaceport(s):
    s.drum(0, 0, 0, 3.5, 0.4, SLATE, sides=8)
    s.flat(ring(0, 0, 0.4, 2.6), YELLOW)
    s.flat(ring(0, 0, 0.4, 2.3), STONE)
    s.box(0.6, -2.4, 1, 1, 6.2, ORANGE, 0.4).windows(1, 1, 7, NAVY, None, share=0.6).cap(WHITE)
    s.line([(0.6, -2, 5.2), (0, 0, 5.2)], ORANGE, 0.35)
    for side in (-1, 1):
        s.flat([(k * side, -k * side, z) for k, z in ((0.5, 3.6), (1.35, 2), (1.35, 0.5), (0.5, 1.4))], RED)
    s.turned(0, 0, 1, ((0.7, 0), (1.1, 1.4), (1.2, 3), (1.1, 4.6), (0.85, 5.8)), WHITE)
    s.turned(0, 0, 6.8, ((0.85, 0), (0.5, 1.1), (0, 2)), RED)
    s.ball(0.8, 0.8, 5.4, 0.62, SLATE)
    s.ball(0.8, 0.8, 5.4, 0.45, GLASS)
    s.line([(0.8, 0.8, 3.2), (1, 1, 1)], RED, 0.26)
    s.palm(-3.4, 3, 2.8, -0.3)


@built_on(SEA)
def private_island(s):
    s.islet(-0.4, -0.5, 4.2)
    s.drum(-0.8, -1.1, 0.3, 3.1, 1.5, "#d9a577", top_radius=2.8, sides=9)
    s.drum(-0.8, -1.1, 1.8, 2.9, 0.25, GRASS, sides=9)
    s.palm(-2.6, -2, 4, -0.3, 2)
    s.palm(0.6, -3.2, 3.6, 0.6, 2)
    villa = s.box(-0.8, -1.2, 3.4, 2.6, 1.5, WHITE, 2.05).windows(3, 2, frame=None, share=0.7).cap(GOLD, 0.25, 0.18)
    s.box(-1, -1.4, 2.2, 1.8, 1.3, WHITE, villa.top).windows(2, 1, frame=None, share=0.7).hip(TILE, 1, 0.3)
    s.pool(-0.7, 0.85, 2, 0.6, 2.05)
    s.palm(-3.2, 1.8, 2.8, -0.6, 0.3)
    s.parasol(2.8, 0.4, RED, 0.3, 0.75)
    s.hull(2, 3.9, 3.2, 1.2, 0.55, NAVY)
    s.box(1.7, 3.9, 1.4, 0.8, 0.5, WHITE, 0.55).band(0.15, 0.22, BLUE)
    for u, v, size in ((58, 76, 12), (252, 96, 10), (178, 26, 9)):
        s.sparkle(u, v, size)
