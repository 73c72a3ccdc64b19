"""The properties for sale, and the picture of each."""

from properties import beach, homes, leisure, landmarks  # Cheapest first.
from properties.catalogue import CATALOGUE, draw_all
