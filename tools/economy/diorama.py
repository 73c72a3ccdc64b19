"""A kit for small isometric scenes on a plot of ground.

X runs down to the right, Y down to the left and Z up; the plot reaches about 5 from its centre. There is no depth
sorting: build from the back to the front, and from the ground up.
"""

import math

from svg import Picture, mix

WHITE, CREAM, STONE, SLATE, NAVY = "#ffffff", "#fff1d2", "#cfd0d8", "#66739a", "#27406e"
RED, CORAL, ORANGE, YELLOW, GOLD = "#f2503f", "#ff8266", "#ff9d3b", "#ffd84a", "#ffc22e"
PINK, PURPLE, BLUE, TEAL, MINT = "#ff9ab8", "#9a6ee8", "#3690ee", "#1fc0b4", "#9ceccf"
WOOD, BARK, THATCH, TILE = "#dda062", "#96603a", "#eebf62", "#e5683f"
GRASS, LEAF, SAND, SEA, GLASS, PAVING = "#8edb5a", "#35b255", "#ffe6a8", "#2ccbe6", "#63cdf7", "#ece4da"

SCALE = 19.5  # Pixels for one unit.
VIEW = (1, 1, 1)
SIDES_OF_GROUND = {GRASS: "#c58a55", SAND: "#e6ae66", SEA: "#1596d6", PAVING: "#b9a99c"}


def project(x, y, z):
    return 152 + (x - y) * 0.866 * SCALE, 196 + ((x + y) / 2 - z) * SCALE


def normal_of(face):
    edges = list(zip(face, face[1:] + face[:1]))
    normal = [sum((a[j] - b[j]) * (a[k] + b[k]) for a, b in edges) for j, k in ((1, 2), (2, 0), (0, 1))]
    length = math.hypot(*normal) or 1
    return [part / length for part in normal]


def lit(color, normal):
    """The sun stands high on the left; what it misses turns toward violet."""
    light = -0.12 * normal[0] + 0.56 * normal[1] + 0.82 * normal[2]
    return mix(color, "#34377e", max(0, 0.72 - light) * 0.33) if light < 0.72 else mix(color, WHITE, (light - 0.72) / 2)


def oblong(x, y, z, width, depth):
    return [(x + i * width / 2, y + j * depth / 2, z) for i, j in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def ring(x, y, z, radius, sides=14, depth=None):
    turns = [math.tau * (i + 0.25) / sides for i in range(sides)]
    return [(x + radius * math.cos(a), y + (depth or radius) * math.sin(a), z) for a in turns]


def rounded_square(z, half):
    bulge = lambda value: math.copysign(abs(value) ** 0.5, value) * half
    return [(bulge(x), bulge(y), z) for x, y, _ in ring(0, 0, 0, 1, 36)]


def raised(points, height):
    return [(x, y, z + height) for x, y, z in points]


class Diorama(Picture):
    def __init__(self, ground):
        super().__init__(304, 304)
        side = SIDES_OF_GROUND[ground]
        self.loft(rounded_square(-1, 5.1), rounded_square(-0.3, 5.2), side, top=False)
        self.loft(rounded_square(-0.3, 5.2), rounded_square(0, 5.2), ground)
        if ground == SEA:
            for x, y in ((-3.6, 3.4), (0.4, 4.4), (3.2, 3.6), (4, 0.6), (3.4, -3.2), (-3.8, -1), (-1, -4)):
                self.line([(x - 0.5, y, 0), (x + 0.5, y, 0)], WHITE, 0.12, 0.7)

    # Surfaces

    def flat(self, points, color, opacity=None):
        self.polygon([project(*point) for point in points], color, opacity)

    def line(self, points, color, width, opacity=None):
        self.stroke([project(*point) for point in points], color, width * SCALE, opacity)

    def face(self, points, color):
        """Lit, and left out when it looks away."""
        normal = normal_of(points)
        if sum(a * b for a, b in zip(normal, VIEW)) > 1e-6:
            self.flat(points, lit(color, normal))

    def loft(self, lower, upper, *colors, top=True):
        """Joins two outlines. The colours take turns around it."""
        for i, _ in enumerate(lower):
            self.face([lower[i - 1], lower[i], upper[i], upper[i - 1]], colors[i % len(colors)])
        if top:
            self.face(upper, colors[0])

    def shadow(self, x, y, z, width, depth):
        self.flat(oblong(x + 0.3, y + 0.08, z, width + 0.6, depth + 0.3), NAVY, 0.16)

    # Solids

    def box(self, x, y, width, depth, height, color, z=0):
        if z == 0 and height > 0.8:
            self.shadow(x, y, z, width, depth)
        self.loft(oblong(x, y, z, width, depth), oblong(x, y, z + height, width, depth), color)
        return Block(self, x, y, z, width, depth, height, color)

    def drum(self, x, y, z, radius, height, *colors, top_radius=None, sides=14):
        upper = radius if top_radius is None else top_radius
        self.loft(ring(x, y, z, radius, sides), ring(x, y, z + height, upper, sides), *colors)

    def cone(self, x, y, z, radius, height, *colors, sides=14):
        self.drum(x, y, z, radius, height, *colors, top_radius=0, sides=sides)

    def turned(self, x, y, z, profile, *colors, sides=14):
        """A solid of revolution through (radius, height) pairs."""
        for (radius, low), (top_radius, high) in zip(profile, profile[1:]):
            self.loft(ring(x, y, z + low, radius, sides), ring(x, y, z + high, top_radius, sides), *colors, top=False)

    def dome(self, x, y, z, radius, *colors):
        angles = [i * math.pi / 8 for i in range(5)]
        self.turned(x, y, z, [(radius * math.cos(a), radius * math.sin(a)) for a in angles], *colors)

    def onion(self, x, y, z, radius, color):
        profile = ((0.8, 0), (1.05, 0.4), (1, 0.85), (0.65, 1.3), (0.2, 1.65), (0, 2.2))
        self.turned(x, y, z, [(r * radius, h * radius) for r, h in profile], color)

    def ball(self, x, y, z, radius, color):
        u, v = project(x, y, z)
        size = radius * SCALE
        self.disc(u, v, size, lit(color, (1, 0, 0)))
        self.disc(u - size * 0.13, v - size * 0.13, size * 0.82, color)
        self.disc(u - size * 0.33, v - size * 0.38, size * 0.3, WHITE, 0.3)

    # Nature

    def palm(self, x, y, height=3.6, lean=0.5, z=0):
        u, v = project(x, y, z)
        top_u, top_v = u + lean * SCALE, v - height * SCALE
        self.ellipse(u + 6, v + 1, 15, 6, NAVY, 0.14)
        self.stroke([(u + lean * SCALE * t * t, v - height * SCALE * t) for t in (0, 0.3, 0.6, 0.8, 1)], "#b57842", 6)
        reach = 17 + height * 4
        for degrees, color in ((65, LEAF), (115, LEAF), (-25, "#239447"), (205, "#239447"), (22, "#54cc55"),
                               (158, "#6bda5c")):
            du, dv = reach * math.cos(math.radians(degrees)), -reach * math.sin(math.radians(degrees)) * 0.85
            along = lambda t, lift: (top_u + du * t, top_v + dv * t - lift)
            self.polygon([along(0, 0), along(0.3, 9), along(0.72, 7), along(1.05, -6), along(0.55, -3)], color)
        self.disc(top_u, top_v + 3, 3.6, BARK)

    def tree(self, x, y, size=1.1, color="#4fc455"):
        self.line([(x, y, 0), (x, y, size)], BARK, size * 0.3)
        self.ball(x, y, size * 1.7, size, color)

    def pine(self, x, y, size=1):
        self.line([(x, y, 0), (x, y, size)], BARK, size * 0.3)
        for tier in range(3):
            self.cone(x, y, size * (0.6 + tier * 0.85), size * (1 - tier * 0.22), size * 1.6, LEAF, sides=7)

    def bush(self, x, y, color="#4fc455", z=0):
        self.ball(x, y, z + 0.35, 0.5, color)

    def rock(self, x, y, radius, height, color="#c9a58a", z=0):
        self.drum(x, y, z, radius, height, color, top_radius=radius * 0.72, sides=7)

    def islet(self, x, y, radius, color=SAND):
        self.flat(ring(x, y, 0, radius + 0.4), WHITE, 0.55)
        self.drum(x, y, 0, radius, 0.3, color, top_radius=radius - 0.2)

    # Props

    def patch(self, x, y, width, depth, color, z=0):
        self.flat(oblong(x, y, z, width, depth), color)

    def pool(self, x, y, width, depth, z=0):
        self.box(x, y, width + 0.6, depth + 0.6, 0.15, WHITE, z)
        self.patch(x, y, width, depth, "#17a9dd", z + 0.15)
        self.patch(x + 0.12, y + 0.12, width - 0.24, depth - 0.24, "#4fdcf5", z + 0.15)
        self.line([(x - width / 4, y, z + 0.15), (x, y, z + 0.15)], WHITE, 0.1, 0.8)

    def posts(self, points, height, color=BARK, width=0.26):
        for x, y, z in sorted(points, key=lambda point: point[0] + point[1]):
            self.line([(x, y, z), (x, y, z + height)], color, width)

    def deck(self, x, y, width, depth, z, color=WOOD):
        """A floor on stilts, whose top is at `z`."""
        self.posts(oblong(x, y, 0, width - 0.5, depth - 0.5), z - 0.3, width=0.32)
        self.box(x, y, width, depth, 0.3, color, z - 0.3)
        for i in range(1, int(width / 0.6)):
            at = x - width / 2 + i * 0.6
            self.line([(at, y - depth / 2, z), (at, y + depth / 2, z)], BARK, 0.04, 0.4)

    def fence(self, start, end, count, color=WHITE):
        self.line(raised([start, end], 0.55), color, 0.13)
        feet = [[a + (b - a) * i / (count - 1) for a, b in zip(start, end)] for i in range(count)]
        self.posts(feet, 0.75, color, 0.15)

    def parasol(self, x, y, color, z=0, size=1):
        self.flat(ring(x + 0.2, y, z, size * 0.8), NAVY, 0.14)
        self.drum(x, y, z + 0.5 * size, 0.4 * size, 0.1, WHITE)
        self.posts([(x, y, z)], 1.7 * size, WHITE, 0.12)
        self.cone(x, y, z + 1.6 * size, size, 0.55 * size, color, WHITE, sides=10)

    def flag(self, x, y, z, color=RED):
        self.posts([(x, y, z)], 1.2, WHITE, 0.1)
        self.flat([(x, y, z + 1.2), (x + 0.5, y - 0.5, z + 0.95), (x, y, z + 0.65)], color)

    def surfboard(self, x, y, color):
        u, v = project(x, y, 0)
        self.path(f"M{u - 6:.0f} {v:.0f}q-8-36 6-58q14 22 6 58z", color)
        self.stroke([(u, v - 2), (u, v - 52)], WHITE, 2.5)

    def lifebuoy(self, x, y, z):
        hoop = [(x + 0.42 * math.cos(i * math.tau / 16), y, z + 0.42 * math.sin(i * math.tau / 16)) for i in range(17)]
        self.line(hoop, RED, 0.26)
        for i in range(0, 16, 4):
            self.line([hoop[i], hoop[i]], WHITE, 0.26)

    def hull(self, x, y, length, beam, height, color, deck=WOOD):
        """A boat with its bow toward +X."""
        shape = ((-0.5, -0.42), (0.1, -0.5), (0.34, -0.33), (0.5, 0), (0.34, 0.33), (0.1, 0.5), (-0.5, 0.42))
        outline = lambda z, long, wide: [(x + a * length * long, y + b * beam * wide, z) for a, b in shape]
        self.flat(outline(0, 1, 1.15), WHITE, 0.55)
        self.loft(outline(0, 0.86, 0.8), outline(height * 0.7, 0.96, 0.94), color, top=False)
        self.loft(outline(height * 0.7, 0.96, 0.94), outline(height, 1, 1), WHITE)
        self.flat(outline(height, 0.9, 0.8), deck)

    def sailboat(self, x, y, size, color):
        self.hull(x, y, 3 * size, 1.15 * size, 0.42 * size, color)
        at = lambda along, up: (x + along * size, y, up * size)
        self.flat([at(0.05, 0.75), at(0.05, 3.1), at(-0.75, 1.8), at(-1.3, 0.75)], WHITE)
        self.flat([at(0.05, 1.15), at(0.05, 1.5), at(-0.93, 1.5), at(-1.1, 1.15)], color)
        self.flat([at(0.2, 0.65), at(0.2, 2.9), at(0.95, 1.7), at(1.35, 0.6)], CORAL)
        self.line([at(0.1, 0.42), at(0.1, 3.2)], BARK, 0.07 * size)

    def car(self, x, y, color):
        self.posts([(x - 0.55, y + 0.42, 0.1), (x + 0.55, y + 0.42, 0.1)], 0.1, NAVY, 0.42)
        self.box(x, y, 1.9, 0.9, 0.4, color, 0.25)
        self.box(x - 0.15, y, 1, 0.8, 0.35, GLASS, 0.65).cap(color, 0, 0.06)


class Block:
    """A box that can be dressed as a building. Its front is the side that looks down to the left."""

    def __init__(self, scene, x, y, z, width, depth, height, color):
        self.scene, self.color = scene, color
        self.x, self.y, self.z, self.width, self.depth, self.height = x, y, z, width, depth, height
        self.top, self.front, self.side = z + height, y + depth / 2, x + width / 2

    def on_front(self, outline, color):
        """Paints an outline of (distance from the middle, height above the base) pairs."""
        self.scene.flat([(self.x + u, self.front, self.z + v) for u, v in outline], lit(color, (0, 1, 0)))

    def on_side(self, outline, color):
        self.scene.flat([(self.side, self.y + u, self.z + v) for u, v in outline], lit(color, (1, 0, 0)))

    def walls(self):
        return (self.on_front, self.width), (self.on_side, self.depth)

    def stripes(self, color, pitch=0.9):
        for paint, length in self.walls():
            count = round(length / pitch)
            for i in range(count):
                paint(pane((i + 0.5) * length / count - length / 2, 0, length / count / 2, self.height), color)
        return self

    def band(self, low, height, color):
        for paint, length in self.walls():
            paint(pane(0, low, length, height), color)
        return self

    def boards(self):
        for i in range(1, int(self.height / 0.45)):
            self.band(i * 0.45, 0.03, mix(self.color, NAVY, 0.2))
        return self

    def windows(self, on_front, on_side, rows=1, color=GLASS, frame=WHITE, arched=False, share=0.5):
        storey = self.height / rows
        for (paint, length), count in zip(self.walls(), (on_front, on_side)):
            for row in range(rows):
                for i in range(count):
                    u, wide = (i + 0.5) * length / count - length / 2, length / count * share
                    low, high = (row + 0.3) * storey, storey * 0.46
                    if frame:
                        paint(pane(u, low - 0.1, wide + 0.2, high + 0.2, arched), frame)
                    paint(pane(u, low, wide, high, arched), color)
        return self

    def door(self, color=BARK, at=0, width=1, height=1.7, arched=False):
        self.on_front(pane(at, 0, width + 0.24, height + 0.12, arched), WHITE)
        self.on_front(pane(at, 0, width, height, arched), color)
        return self

    def awning(self, color, height, reach=1):
        count = round(self.width / 0.55) | 1
        for i in range(count):
            left, right = (self.x - self.width / 2 + self.width * k / count for k in (i, i + 1))
            high, low, out = self.z + height, self.z + height - 0.5, self.front + reach
            shade = WHITE if i % 2 else color
            self.scene.flat([(left, self.front, high), (right, self.front, high), (right, out, low), (left, out, low)],
                            shade)
            self.scene.flat([(left, out, low), (right, out, low), (right - 0.1, out, low - 0.3),
                             (left + 0.1, out, low - 0.3)], mix(shade, NAVY, 0.14))
        return self

    def cap(self, color, overhang=0.2, thickness=0.25):
        return self.scene.box(self.x, self.y, self.width + 2 * overhang, self.depth + 2 * overhang, thickness, color,
                              self.top)

    def terrace(self, color=WHITE, floor=STONE):
        rim = self.cap(color, 0.12, 0.3)
        self.scene.patch(self.x, self.y, self.width - 0.3, self.depth - 0.3, floor, rim.top)
        return rim

    def hip(self, color, rise, overhang=0.45):
        width, depth = self.width + 2 * overhang, self.depth + 2 * overhang
        eaves = self.cap(mix(color, NAVY, 0.12), overhang, 0.16)
        ridge = oblong(self.x, self.y, eaves.top + rise, max(width - depth, 0), max(depth - width, 0))
        self.scene.loft(oblong(self.x, self.y, eaves.top, width, depth), ridge, color)
        return self

    def gable(self, color, rise, overhang=0.3, trim=WHITE):
        """With its ridge running toward the front."""
        scene, half = self.scene, self.width / 2
        back, front = self.y - self.depth / 2 - overhang, self.front + overhang
        ridge, eaves = self.top + rise, self.top - rise * overhang / half
        left, right = self.x - half - overhang, self.side + overhang
        scene.face([(left, back, eaves), (self.x, back, ridge), (self.x, front, ridge), (left, front, eaves)], color)
        self.on_front([(-half, self.height), (half, self.height), (0, self.height + rise)], self.color)
        scene.flat([(self.x, back, ridge), (right, back, eaves), (right, front, eaves), (self.x, front, ridge)],
                   mix(color, NAVY, 0.1))
        for t in (0.25, 0.5, 0.75):
            x, z = self.x + (right - self.x) * t, ridge + (eaves - ridge) * t
            scene.line([(x, back, z), (x, front, z)], NAVY, 0.06, 0.18)
        scene.line([(left, front, eaves), (self.x, front, ridge), (right, front, eaves)], trim, 0.24)
        return self

    def porthole(self, height, radius=0.32, at=0, color=GLASS):
        for size, shade in ((radius + 0.11, WHITE), (radius, color)):
            self.on_front([(u, v) for u, v, _ in ring(at, height, 0, size)], shade)
        return self

    def battlements(self):
        edge = lambda length: [(i / (int(length) - 1) - 0.5) * (length - 0.5) for i in range(int(length))]
        for u in edge(self.depth):
            self.scene.box(self.side - 0.25, self.y + u, 0.5, 0.5, 0.45, self.color, self.top)
        for u in edge(self.width):
            self.scene.box(self.x + u, self.front - 0.25, 0.5, 0.5, 0.45, self.color, self.top)
        return self


def pane(middle, low, width, height, arched=False):
    left, right, high = middle - width / 2, middle + width / 2, low + height
    if not arched:
        return [(left, low), (right, low), (right, high), (left, high)]
    angles = [i * math.pi / 5 for i in range(6)]
    return [(left, low), (right, low)] + [
        (middle + width / 2 * math.cos(a), high - width / 2 * (1 - math.sin(a))) for a in angles]
