"""The channel's video thumbnails, and the bank's safe."""

import math

from svg import Picture, mix

INK, WHITE, SKIN, HAIR, TRUNKS = "#14305c", "#ffffff", "#ffc49a", "#6b3f26", "#f9504f"
GOLD, DARK_GOLD, LIGHT_GOLD = "#ffc226", "#db8410", "#ffe45e"
DAY = ("#45b8ff", "#d4f6ff", "#2fd3e0", "#127ed0")  # The sky's top and bottom, then the sea's.

# The limbs of a diver whose hips are at the origin and whose head is up: both arms, then both legs.
SWAN = ([(-30, -62), (-58, -76)], [(30, -62), (58, -76)], [(-7, 38), (-5, 76)], [(7, 38), (6, 76)])
ARROW = ([(-22, -76), (-6, -112)], [(22, -76), (6, -112)], [(-7, 38), (-5, 78)], [(7, 38), (6, 78)])
FLAIL = ([(-36, -48), (-50, -76)], [(34, -60), (38, -90)], [(-28, 28), (-54, 46)], [(26, 28), (18, 62)])
STAR = ([(-36, -62), (-56, -86)], [(36, -62), (56, -86)], [(-32, 28), (-58, 52)], [(32, 28), (58, 52)])
SEATED = (*STAR[:2], [(20, 14)], [(28, 14)])


class Cartoon(Picture):
    def outlined(self, outline, fill, width=5):
        self.add("path", d=outline, fill=fill, stroke=INK, stroke_width=width)

    def outlined_disc(self, x, y, radius, fill, width=5):
        self.add("circle", cx=x, cy=y, r=radius, fill=fill, stroke=INK, stroke_width=width)

    def slab(self, x, y, width, height, radius, fill, outline=8):
        self.add("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, stroke=INK if outline else None,
                 stroke_width=outline)

    def coin(self, x, y, radius):
        self.outlined_disc(x, y, radius, GOLD, 7)
        self.disc(x, y, radius * 0.66, DARK_GOLD)
        reach = lambda i: radius * (0.24 if i % 2 else 0.5)
        self.polygon([(x + reach(i) * math.sin(i * math.pi / 5), y - reach(i) * math.cos(i * math.pi / 5))
                      for i in range(10)], LIGHT_GOLD)

    def coin_stack(self, x, y, count):
        for i in range(count):
            left, top = x - 58 + i * 7 % 11, y - i * 27
            self.outlined(f"M{left} {top}v24a56 21 0 0 0 112 0v-24z", "#f0a018", 6)
            self.add("ellipse", cx=left + 56, cy=top, rx=56, ry=21, fill=LIGHT_GOLD, stroke=INK, stroke_width=6)
        self.ellipse(left + 56, top, 34, 10, GOLD)


class Thumbnail(Cartoon):
    def __init__(self, colors=DAY, horizon=230):
        super().__init__(640, 360)
        self.band(0, horizon, *colors[:2])
        self.colors, self.horizon = colors, horizon

    def sea(self):
        self.band(self.horizon, 360, *self.colors[2:])
        for i in range(16):
            x, y = i * 173 % 620, self.horizon + 12 + i * 47 % (340 - self.horizon)
            self.stroke([(x, y), (x + 26 + i % 3 * 14, y)], WHITE, 4, 0.35)

    def rays(self, x, y, opacity=0.2):
        at = lambda step: (x + 900 * math.cos(step * math.pi / 14), y + 900 * math.sin(step * math.pi / 14))
        for step in range(0, 28, 2):
            self.polygon([(x, y), at(step), at(step + 1)], WHITE, opacity)

    def cloud(self, x, y, scale=1, color=WHITE):
        self.begin(x, y, scale)
        self.path("M-50 14a16 16 0 0 1 6-31a27 27 0 0 1 50-8a19 19 0 0 1 32 10a15 15 0 0 1 6 29z", color, 0.9)
        self.end()

    def gull(self, x, y, color=WHITE):
        self.add("path", d=f"M{x - 18} {y}q10-10 18 3q8-13 18-3", fill="none", stroke=color, stroke_width=4)

    def cliff(self, top=120, reach=170, rock="#e6a56b", grass="#7fd651"):
        edge = [(reach - x, top + y) for x, y in ((0, 0), (26, 52), (50, 96), (38, 160), (20, 360 - top))]
        self.polygon([(0, top), *edge, (0, 360)], rock)
        self.polygon([(reach - 60, top), *edge, (reach - 76, 360), (reach - 96, top + 110)], mix(rock, INK, 0.2))
        for depth in (60, 118, 176):
            self.stroke([(0, top + depth + 10), (reach - 100, top + depth)], mix(rock, INK, 0.14), 9)
        self.path(f"M0 {top - 16}L{reach - 10} {top - 10}q20 4 12 20l-46 12l-40-8l-44 12L0 {top + 18}z", grass)

    def splash(self, x, y, scale=1):
        self.begin(x, y, scale)
        self.ellipse(0, 4, 130, 24, WHITE, 0.4)
        self.path("M-84 4Q-84-40-122-66Q-76-62-56-36Q-54-80-72-112Q-30-90-18-50Q-12-100 4-134Q22-96 22-50Q38-92 76-108"
                  "Q56-76 58-36Q82-62 122-62Q86-38 84 4Q0 26-84 4z", WHITE)
        self.path("M-56 8Q-52-14-64-26Q-40-22-30-8Q-24-36 0-56Q18-34 26-8Q42-24 64-26Q52-12 56 8Q0 20-56 8z", "#b5f0ff")
        for drop in ((-128, -96, 9), (-88, -138, 7), (-36, -140, 6), (44, -146, 9), (104, -124, 7), (140, -88, 8)):
            self.disc(*drop, WHITE)
        self.end()

    def diver(self, x, y, scale, turn, pose, scared=False):
        self.begin(x, y, scale, turn)
        roots = ((-11, -46), (11, -46), (-8, 2), (8, 2))
        limbs = [([root, *limb], width) for root, limb, width in zip(roots, pose, (11, 11, 14, 14))]
        body = [([(0, -40), (0, -6)], 28), *limbs]
        for color, extra in ((INK, 8), (SKIN, 0)):
            for line, width in body:
                self.stroke(line, color, width + extra)
        self.outlined("M-16-10H16L21 16H3L0 9L-3 16H-21z", TRUNKS, 4)
        self.face(0, -70, scared)
        self.end()

    def face(self, x, y, scared):
        self.outlined_disc(x, y, 20, SKIN, 4)
        self.outlined(f"M{x - 20} {y - 3}q-3-22 14-21l6-5l3 5q20 0 17 21q-12-2-17-11q-8 9-23 11z", HAIR, 3)
        for side in (-7, 7):
            if scared:
                self.disc(x + side, y + 1, 5.5, WHITE)
            self.disc(x + side, y + 1, 2.6, INK)
        if scared:
            self.ellipse(x, y + 12, 4, 5, INK)
        else:
            self.path(f"M{x - 8} {y + 7}h16q-1 9-8 9t-8-9z", INK)

    def boulder(self, x, y, scale, turn):
        self.stroke([(x - 16 * scale, y - 50 * scale), (x - 34 * scale, y - 100 * scale)], WHITE, 6, 0.7)
        self.begin(x, y, scale, turn)
        self.outlined("M-38-8L-20-34L16-38L40-10L32 24L-2 38L-32 24z", "#9a8f9e", 5 / scale)
        self.path("M-33-8L-18-30L14-34L22-12L-6 4z", "#c9c0c8")
        self.end()


def sunset():
    t = Thumbnail(("#8a4fd8", "#ffb85c", "#ff8f6b", "#5a3fb0"), 250)
    t.rays(400, 240, 0.1)
    t.disc(400, 230, 104, "#fff0a0")
    t.sea()
    for i in range(4):
        t.stroke([(320 + i * 18, 264 + i * 22), (480 - i * 18, 264 + i * 22)], "#fff0a0", 9, 0.8)
    t.cliff(130, 170, "#7a4a8c", "#56357a")
    t.gull(550, 70, INK)
    t.gull(590, 108, INK)
    t.diver(330, 118, 1.25, 72, SWAN)
    return t


def shark():
    t = Thumbnail(horizon=260)
    t.rays(380, 250)
    t.sea()
    t.begin(410, 250, 1.15, -24)
    t.outlined("M-70 20L-136 70L-74 84zM70 20L136 70L74 84z", "#4f78b0")
    t.outlined("M-84 130Q-96-60 0-160Q96-60 84 130z", "#6592cc")
    t.path("M-62 130Q-76-40 0-112Q76-40 62 130z", "#f2f8ff")
    t.outlined("M-54 30Q-50-70 0-76Q50-70 54 30Q0 62-54 30z", "#b8253f")
    t.path("M-48-18l20 0l-10-28l20 8l0-30l18 22l18-22l0 30l20-8l-10 28l20 0Q38-72 0-74Q-38-72-48-18z"
           "M-50 30l10-26l12 30l14-26l14 30l14-30l14 26l12-30l10 26Q0 58-50 30z", WHITE)
    for side in (-1, 1):
        t.outlined_disc(side * 42, -90, 10, WHITE, 4)
        t.disc(side * 42 - 2, -92, 4.5, INK)
    t.end()
    t.splash(330, 384, 0.7)
    t.splash(540, 376, 0.8)
    t.diver(150, 150, 1.2, -24, FLAIL, True)
    return t


def bullseye():
    t = Thumbnail(horizon=130)
    t.cloud(110, 70)
    t.cloud(530, 56, 0.8)
    t.sea()
    for i, color in enumerate((WHITE, TRUNKS, WHITE, TRUNKS, LIGHT_GOLD)):
        t.ellipse(330, 278, 230 - i * 44, 68 - i * 13, color)
    for x in (262, 392):
        t.stroke([(x, 40), (x + 6, 130)], WHITE, 6, 0.8)
    t.diver(322, 108, 1.25, 176, ARROW)
    return t


def saucer():
    t = Thumbnail(("#171a56", "#6a45c2", "#34409e", "#141c58"), 290)
    for i in range(30):
        t.disc(i * i * 67 % 631, i * 83 % 270, 1.5 + i % 3, WHITE, 0.8)
    t.disc(560, 74, 38, "#fff3c4")
    t.sea()
    t.cliff(220, 140, "#4a3f86", "#2f7a78")
    t.path("M290 100H390L470 330Q340 362 210 330z", "#b6ff9c", 0.5)
    t.outlined("M284 72a56 54 0 0 1 112 0z", "#9cf0ff")
    t.outlined_disc(340, 54, 20, "#7fe060", 4)
    for side in (-8, 8):
        t.ellipse(340 + side, 52, 4, 6, INK)
    t.outlined("M204 96Q240 64 340 64T476 96Q440 126 340 126T204 96z", "#cbd5e4")
    for i in range(5):
        t.disc(256 + i * 42, 104 - abs(i - 2) ** 2 * 2, 8, (GOLD, TRUNKS)[i % 2])
    t.diver(330, 250, 1, 28, FLAIL, True)
    return t


def star_jump():
    t = Thumbnail(("#ff8a3c", "#ffe45e", *DAY[2:]), 250)
    t.rays(320, 170, 0.3)
    t.sea()
    t.splash(320, 318, 1.9)
    t.diver(316, 190, 1.55, 14, STAR)
    return t


def cat():
    t = Thumbnail(("#ff8fc0", "#ffe9d6", *DAY[2:]), 270)
    t.rays(430, 180, 0.25)
    t.sea()
    t.diver(130, 170, 1.05, 150, SWAN, True)
    t.begin(420, 200, 1.1, 8)
    t.outlined("M-84 170Q-90 60 0 60T84 170z", "#ff9d3b")
    t.outlined("M-104-20L-100-128L-34-82Q0-90 34-82L100-128L104-20Q130 88 0 92Q-130 88-104-20z", "#ffab4a")
    t.path("M-88-58L-87-104L-56-80zM88-58L87-104L56-80z", "#ff8fa8")
    t.ellipse(0, 50, 50, 34, "#fff5df")
    for side in (-1, 0, 1):
        t.stroke([(side * 22, -76), (side * 18, -52)], "#db7420", 9)
    for side in (-1, 1):
        t.outlined_disc(side * 46, -4, 26, "#d9f76a")
        t.ellipse(side * 46 - 5, -4, 13, 19, INK)
        t.disc(side * 46 - 10, -13, 6, WHITE)
        for droop in (22, 56):
            t.stroke([(side * 62, 32 + droop / 4), (side * 138, droop)], INK, 4)
    t.outlined("M-11 26H11L0 39z", "#ff6f91", 4)
    t.outlined("M0 39q-8 22-26 10M0 39q8 22 26 10", "none", 4)
    t.end()
    return t


def rockfall():
    t = Thumbnail(("#f2604f", "#ffd9a0", *DAY[2:]), 280)
    t.sea()
    t.cliff(40, 170)
    for boulder in ((250, 96, 1.5, 0), (210, 250, 0.7, 50), (380, 70, 0.6, 120), (312, 226, 0.95, 200)):
        t.boulder(*boulder)
    t.diver(470, 200, 1.25, 52, FLAIL, True)
    return t


def car():
    t = Thumbnail(horizon=270)
    t.cloud(540, 70, 1.2)
    t.cloud(120, 60, 0.8)
    t.sea()
    t.cliff(190, 150)
    for x, y, radius in ((150, 150, 12), (180, 136, 17), (218, 128, 22)):
        t.disc(x, y, radius, WHITE, 0.85)
    t.begin(390, 170, 1.15, 18)
    t.diver(-14, -14, 0.8, -10, SEATED)
    t.outlined("M36-22L22-62L34-64L62-22z", "#bdf0ff")
    t.outlined("M-124 30Q-132-20-100-24H70Q126-18 128 30z", GOLD)
    t.stroke([(-112, 4), (112, 4)], WHITE, 8)
    for x in (-70, 72):
        t.outlined_disc(x, 32, 27, "#3a4668")
        t.disc(x, 32, 12, WHITE)
    t.end()
    return t


def reef():
    t = Thumbnail(("#4fe3f0", "#1266c4"), 360)
    t.rays(260, -160, 0.12)
    t.path("M0 360V316q120-34 260 6t380-16V360z", "#ffe2a0")
    for x, color in ((50, "#ff7f9c"), (150, "#4fd67a"), (520, "#ff9d3b"), (596, "#bc95ff")):
        for lean in (-30, 0, 28):
            t.stroke([(x, 336), (x + lean * 0.8, 296), (x + lean, 246 + abs(lean))], color, 15)
    for x, y, color in ((500, 90, GOLD), (566, 146, "#ff8a75"), (470, 190, GOLD), (90, 180, "#ff8a75")):
        t.outlined(f"M{x - 30} {y}q24-30 48-5l18-14v38l-18-14q-24 25-48-5z", color, 4)
        t.disc(x - 14, y - 3, 3.5, INK)
    for i in range(9):
        t.disc(130 + i * 53 % 110, 20 + i * 37 % 100, 4 + i % 3 * 3, WHITE, 0.55)
    t.diver(270, 150, 1.35, 122, SWAN)
    return t


def belly_flop():
    t = Thumbnail(("#39d98a", "#eaffc9", *DAY[2:]), 220)
    t.rays(320, 260, 0.3)
    t.sea()
    t.splash(190, 300, 1.25)
    t.splash(450, 300, 1.35)
    t.diver(310, 246, 1.6, 84, FLAIL, True)
    return t


def safe():
    t = Cartoon(900, 700)
    t.ellipse(450, 628, 420, 46, INK, 0.25)
    for x in (250, 570):
        t.slab(x, 570, 80, 60, 16, "#7787a5")
    t.slab(200, 80, 500, 510, 64, "#5a74b4")
    t.slab(204, 84, 492, 472, 60, "#8fb0ea", 0)
    t.stroke([(262, 104), (560, 104)], WHITE, 10, 0.6)
    t.slab(250, 134, 400, 388, 40, "#c3d3ee")
    t.slab(254, 138, 392, 360, 36, "#eef4fc", 0)
    for y in (190, 396):
        t.slab(228, y, 44, 70, 14, GOLD, 7)
    for x, y in ((304, 176), (606, 176), (304, 462), (606, 462)):
        t.disc(x, y, 9, "#a3b1c8")
    t.outlined_disc(455, 320, 104, "#c3d3ee", 8)
    for turn in range(15, 375, 60):
        t.begin(455, 320, 1, turn)
        t.slab(0, -11, 124, 22, 8, GOLD, 7)
        t.outlined_disc(126, 0, 20, LIGHT_GOLD, 7)
        t.end()
    t.coin(455, 320, 62)
    for stack in ((170, 580, 8), (84, 606, 4), (216, 624, 3), (736, 580, 6), (816, 606, 3)):
        t.coin_stack(*stack)
    t.coin(690, 602, 56)
    for x, y, size in ((120, 250, 34), (780, 320, 28), (748, 130, 40), (160, 130, 20)):
        t.sparkle(x, y, size)
    return t


def draw_all():
    for draw in (sunset, shark, bullseye, saucer, star_jump, cat, rockfall, car, reef, belly_flop):
        draw().save(f"Thumbnails/{draw.__name__}")
    safe().save("ui/safe")
