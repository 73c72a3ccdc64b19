"""Leisure."""

import math

from diorama import *
from properties.catalogue import built_on


@built_on(SEA)
def water_bungalows(s):
    s.deck(0.2, 0.6, 1.2, 7.6, 0.8)
    for x, y in ((-2.2, -2.2), (2.5, -1.6), (-2.1, 2.2)):
        s.deck(x, y, 3.4, 3.2, 0.9)
        s.box(x, y, 2.4, 2.2, 1.7, CREAM, 0.9).windows(1, 1, frame=BARK).hip(THATCH, 1.7)
    s.hull(3, 2.8, 2.6, 0.9, 0.35, RED)


@built_on(SEA)
def sailing_yacht(s):
    s.sailboat(0, 0, 2.9, NAVY)
    s.flag(-3.6, 0.3, 1.2, YELLOW)


@built_on(GRASS)
def vineyard(s):
    s.box(-2.6, -2.4, 2, 2, 5, "#ffd79a").windows(1, 1, 3, BARK, None, True, 0.35).hip(TILE, 1.1, 0.3)
    s.box(0.7, -2.2, 4.6, 3, 3.2, "#ffd79a").windows(3, 2, 2, LEAF, None).door(BARK, 0, 1.1, 1.4, True).hip(TILE, 1.3)
    for y in (0.9, 2.3, 3.7):
        s.box(0, y, 6.6, 0.5, 0.75, LEAF)
        for i in range(6):
            s.ball(-2.7 + i * 1.1, y + 0.3, 0.4, 0.24, PURPLE)


@built_on(GRASS)
def modern_villa(s):
    s.palm(3, -3.6, 4.6)
    s.box(-0.3, -1.6, 6.6, 3.6, 2.1, WOOD).windows(3, 2, frame=None, share=0.85).cap(WHITE, 0.35)
    s.box(-1.6, -1.2, 3.8, 4.4, 2.1, WHITE, 2.35).windows(1, 2, frame=NAVY, share=0.8).terrace(WHITE, SLATE)
    s.parasol(2, -1.2, ORANGE, 2.35, 0.8)
    s.pool(0.8, 2.7, 5, 2)
    s.bush(-3.2, 3)


@built_on(PAVING)
def carousel(s):
    s.drum(0, 0, 0, 3.7, 0.5, PURPLE)
    s.flat(ring(0, 0, 0.5, 3.4), CREAM)
    s.drum(0, 0, 0.5, 0.9, 3.6, TEAL, WHITE)
    for (x, y, z), color in zip(ring(0, 0, 0.5, 2.8, 7), (PINK, BLUE, ORANGE, TEAL) * 2):
        s.posts([(x, y, z)], 3.7, GOLD, 0.15)
        s.line([(x - 0.4, y + 0.4, 0.9), (x - 0.3, y + 0.3, 1.5), (x + 0.2, y - 0.2, 1.5), (x + 0.3, y - 0.3, 0.9)],
               color, 0.22)
        s.line([(x - 0.2, y + 0.2, 1.5), (x + 0.2, y - 0.2, 1.5), (x + 0.3, y - 0.3, 2), (x + 0.45, y - 0.45, 1.9)],
               color, 0.45)
    s.drum(0, 0, 4.2, 3.5, 0.5, GOLD, YELLOW, sides=16)
    s.cone(0, 0, 4.7, 3.5, 2.5, RED, WHITE, sides=16)
    s.flag(0, 0, 7.2, BLUE)


@built_on(PAVING)
def apartments(s):
    s.palm(-3.9, 2, 3.6, -0.3)
    for floor in range(4):
        storey = s.box(0, -0.6, 5, 4, 1.5, ORANGE, floor * 1.5).windows(3, 3, share=0.55)
        if floor:
            s.box(0, 1.7, 4.4, 0.6, 0.45, WHITE, storey.z)
    storey.terrace(WHITE, GRASS)
    s.box(-1, -1.2, 1.6, 1.4, 0.9, WHITE, 6.3)
    s.tree(3.7, 1.6, 0.75)


@built_on(SEA)
def marina(s):
    s.deck(-2.7, 0, 3, 8, 0.7)
    s.box(-2.7, -2, 2.4, 3, 2.2, WHITE, 0.7).windows(1, 2, frame=BLUE).gable(BLUE, 1.2)
    s.sailboat(1.4, -2.6, 1.55, RED)
    s.deck(1.2, 0, 4.8, 1, 0.7)
    s.flag(-3.4, 3, 0.7, YELLOW)
    s.sailboat(1.6, 2.6, 1.45, BLUE)


@built_on(GRASS)
def tea_pagoda(s):
    s.tree(-3.6, 1.8, 1.2, PINK)
    z = s.box(0, -0.4, 5, 5, 0.5, STONE).top
    for width in (3.7, 2.8, 1.9):
        tier = s.box(0, -0.4, width, width, 1.75, RED, z).windows(3, 3, color=CREAM, frame=None)
        eaves = tier.cap(GOLD, 0.65, 0.12)
        z = eaves.top + 0.55
        s.loft(oblong(0, -0.4, eaves.top, eaves.width, eaves.width), oblong(0, -0.4, z, width - 0.9, width - 0.9), TEAL)
    s.cone(0, -0.4, z, 0.35, 1.3, GOLD)
    s.tree(3.8, 1.6, 0.9, PINK)


@built_on(GRASS)
def tennis_club(s):
    s.box(0, -3, 5.6, 2.4, 2.6, WHITE).windows(4, 1, arched=True, frame=None).awning(LEAF, 2.5, 0.6).hip(LEAF, 1.3)
    s.patch(0, 1.7, 7.8, 4.8, TILE)
    for width, depth in ((7, 4), (7, 3), (3.6, 3)):
        corners = oblong(0, 1.7, 0, width, depth)
        s.line(corners + corners[:1], WHITE, 0.1)
    s.flat([(0, -0.5, 0), (0, 3.9, 0), (0, 3.9, 0.9), (0, -0.5, 0.9)], NAVY, 0.45)
    s.line([(0, -0.5, 0), (0, -0.5, 0.9), (0, 3.9, 0.9), (0, 3.9, 0)], WHITE, 0.15)
    s.ball(2.4, 1.6, 0.9, 0.34, "#e4f542")


@built_on(GRASS)
def observatory(s):
    s.pine(-3.8, 1.4, 1.1)
    s.rock(0, 0, 3.7, 1)
    s.drum(0, 0, 1, 2.3, 2.2, CREAM)
    s.drum(0, 0, 3.2, 2.5, 0.3, BLUE)
    s.dome(0, 0, 3.5, 2.3, WHITE)
    s.line([(0.2 + 2.15 * math.cos(a), -0.3, 3.6 + 2.25 * math.sin(a)) for a in (0.2, 0.6, 1, 1.5)], NAVY, 0.95)
    s.line([(1.4, -0.3, 5), (2.4, -1, 6.7)], GOLD, 0.7)
    s.line([(2.3, -0.93, 6.5), (2.5, -1.07, 6.9)], BLUE, 0.95)
    s.box(0, 2.3, 1.6, 0.8, 1.6, CREAM, 1).door(BLUE, 0, 0.8, 1.25, True).cap(BLUE, 0.1)
    s.sparkle(250, 50)
    s.sparkle(80, 66, 8)


@built_on(PAVING)
def aquarium(s):
    s.drum(0, -0.3, 0, 3.5, 0.7, WHITE, sides=20)
    s.drum(0, -0.3, 0.7, 3.3, 3.2, "#22b4ee", sides=20)
    for u, v, color in ((104, 164, ORANGE), (150, 186, YELLOW), (196, 172, PINK), (212, 150, YELLOW)):
        s.path(f"M{u - 14} {v}q11-13 22-2l8-7v18l-8-7q-11 11-22-2z", color)
        s.disc(u - 7, v - 1, 1.6, NAVY)
    s.drum(0, -0.3, 3.9, 3.5, 0.4, WHITE, sides=20)
    s.flat(ring(0, -0.3, 4.3, 3.1, 20), "#5fe0f7")
    s.ellipse(156, 112, 28, 10, WHITE, 0.7)
    s.path("M144 112q8-26-2-42q-26 0-32-28q30-4 44 14q14-20 44-16q-4 28-32 30q-2 20 6 42q-14 6-28 0z", "#3766c9")


@built_on(SEA)
def pleasure_pier(s):
    s.deck(0, 0.4, 8, 4.6, 0.8)
    spokes = [(3.3 * math.cos(i * math.tau / 10), 0, 5.2 + 3.3 * math.sin(i * math.tau / 10)) for i in range(10)]
    s.line([(-1.6, -0.8, 0.8), (0, 0, 5.2), (1.6, -0.8, 0.8)], SLATE, 0.26)
    for end in spokes:
        s.line([(0, 0, 5.2), end], PINK, 0.12)
    s.line(spokes + spokes[:1], RED, 0.24)
    for (x, y, z), color in zip(spokes, (YELLOW, BLUE, PINK, TEAL, ORANGE) * 2):
        s.box(x, y, 0.8, 0.7, 0.65, color, z - 0.7).cap(WHITE, 0.05, 0.1)
    s.line([(-1.6, 0.9, 0.8), (0, 0, 5.2), (1.6, 0.9, 0.8)], NAVY, 0.28)
    s.ball(0, 0, 5.2, 0.45, GOLD)


@built_on(SAND)
def water_park(s):
    s.pool(0.6, 1.4, 6.2, 4.6)
    s.palm(3.2, -3.4, 3.8)
    s.deck(-2.2, -2.4, 2.4, 2.4, 4.2, WHITE)
    s.posts(oblong(-2.2, -2.4, 4.2, 1.8, 1.8), 1.4, WHITE, 0.16)
    s.cone(-2.2, -2.4, 5.6, 1.6, 1.1, PURPLE, WHITE, sides=10)
    steps = [i / 24 for i in range(25)]
    for color, slide in (
            (RED, [(-1 + 3.8 * t + 1.5 * math.sin(7 * t) * (1 - t), -2.4 + 3.4 * t * t, 4.2 - 3.9 * t) for t in steps]),
            (YELLOW, [(-2.2 + 1.8 * t - 1.2 * math.sin(math.tau * t), -1.2 + 3.6 * t, 4.2 - 3.9 * t) for t in steps])):
        s.flat(ring(*slide[-1], 0.85), WHITE, 0.8)
        s.line(slide, mix(color, NAVY, 0.2), 0.9)
        s.line(raised(slide, 0.1), color, 0.62)
