"""Sets the prices and rents by simulating a player, and prints the curve that results."""

import json
import math
from dataclasses import dataclass

from properties import CATALOGUE
from svg import ASSETS

DEPOSIT_SECONDS = 180
DEPOSITS_AT_LAUNCH = 11  # Two catch-ups of five, and the first frame's.
SUBSCRIBERS_PER_VIDEO = 33  # Over the 24 seconds after an upload.
MOVIE_COINS_PER_CLEAR = 3.5  # With the happenings.
FIRST_PURCHASE_MINUTES = 15
PRICE_GROWTH = 1.3  # What the rents aim for, from one property to the next.


@dataclass
class Player:
    name: str
    seconds_per_clear: int
    clears_per_upload: int
    session_minutes: float = math.inf


REFERENCE = Player("steady", 24, 4)
PLAYERS = (Player("keen", 16, 3), REFERENCE, Player("slow", 40, 5), Player("visitor", 24, 4, session_minutes=10))


class Game:
    """One player's economy, a second of play at a time. Deposits are collected at once."""

    def __init__(self, player):
        self.player = player
        self.seconds = self.videos = self.subscribers = self.coins = self.rent = 0

    def deposit(self):
        return self.subscribers // 100 + self.rent

    def tick(self):
        self.seconds += 1
        clears, rest = divmod(self.seconds, self.player.seconds_per_clear)
        if rest == 0 and clears % self.player.clears_per_upload == 0:
            # What the last upload gained is counted when the channel is next opened.
            self.subscribers += self.videos * SUBSCRIBERS_PER_VIDEO
            self.videos = int(clears * MOVIE_COINS_PER_CLEAR)
        if self.seconds % DEPOSIT_SECONDS == 0:
            self.coins += self.deposit()
        if self.seconds % (self.player.session_minutes * 60) == 0:
            self.coins += self.deposit() * DEPOSITS_AT_LAUNCH

    def buy(self, price, rent):
        while self.coins < price:
            self.tick()
        self.coins -= price
        self.rent += rent


def tidy(amount):
    """Rounds down to a figure that looks like a price."""
    step = 10 ** max(len(str(int(amount))) - 2, 0)
    return int(amount // step * step)


def tune():
    """Each price is what the reference player saves in the intended wait: one deposit at first, seven in the end."""
    game, table = Game(REFERENCE), []
    while game.seconds < FIRST_PURCHASE_MINUTES * 60:
        game.tick()
    price, rent = tidy(game.coins * 0.9), 0
    for index in range(len(CATALOGUE)):
        deposits = 1.3 + index / 8
        if table:
            price = tidy(max(game.deposit() * deposits, price * PRICE_GROWTH))
        rent = tidy(max(price * (PRICE_GROWTH - 1) / deposits, rent * 1.15))
        game.buy(price, rent)
        table.append((price, rent))
    return table


def minutes_to_buy(player, table):
    game = Game(player)
    for price, rent in table:
        game.buy(price, rent)
        yield round(game.seconds / 60)


def write_table(table):
    rows = [json.dumps({"id": index, "price": price, "rentPerCycle": rent, "imagePath": CATALOGUE[index][0]})
            for index, (price, rent) in enumerate(table)]
    file = ASSETS / "RealEstateTables/0.json"
    file.parent.mkdir(exist_ok=True)
    file.write_text('{\n  "properties": [\n    ' + ",\n    ".join(rows) + "\n  ]\n}\n")


def print_curve(table):
    curves = [list(minutes_to_buy(player, table)) for player in PLAYERS]
    print("| Property | Price | Rent |", " | ".join(player.name for player in PLAYERS), "|")
    for index, (price, rent) in enumerate(table):
        name = CATALOGUE[index][0].split("/")[1].replace("_", " ")
        print(f"| {index + 1}, {name} | {price:,} | {rent:,} |", " | ".join(str(c[index]) for c in curves), "|")
