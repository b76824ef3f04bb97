"""How hard and how rich the game is at each depth. Depth counts the stages from 1 (1-1) to 1000 (20-50).

Between two rows every column grows by a constant factor, so moving one row retunes only its neighbourhood.
"""
import bisect
from typing import NamedTuple


class Depth(NamedTuple):
    depth: int
    # An ordinary monster.
    health: float
    attack: float
    penetration: float
    # What the hero needs so that no blow is blocked or missed.
    needed_penetration: float
    needed_hit: float
    # One clear of the stage.
    gold: float
    exp: float
    diamonds: float
    stones: float


# Health sets the pace, and must outgrow what new stages give by themselves (dungeon levels, advancement, richer
# clears), or the hero runs through the whole game in hours. Its step shrinks as farming gets slower: docs/pacing.md.
CURVE = [
    Depth(   1,     14,     1,     1,    1,   10,   120,    60, 20,   2),
    Depth(   4,    250,     4,     2,    1,   12,   200,    90, 20,   3),
    Depth(  10,   8000,    25,    15,    1,   25,   600,   200, 20,   4),
    Depth(  20,  1.2e5,   100,    80,   45,   55,  2000,   500, 20,   6),
    Depth(  35,  1.8e6,   260,   200,  100,  100,  6000,  1200, 22,  10),
    Depth(  50,  1.5e7,   500,   420,  140,  140, 1.3e4,  2400, 24,  14),
    Depth( 100,  1.2e9,  2200,  2000,  270,  270, 4.8e4,   1e4, 30,  28),
    Depth( 150,   6e10,  5500,  4800,  370,  370,   1e5, 2.4e4, 34,  38),
    Depth( 200, 1.2e12, 1.1e4,  9000,  470,  470, 1.6e5, 4.5e4, 38,  48),
    Depth( 300, 1.3e14,   3e4, 2.4e4,  680,  680, 3.2e5, 1.4e5, 44,  70),
    Depth( 400,   1e16,   7e4, 5.5e4,  900,  900,   6e5,   4e5, 50,  95),
    Depth( 500,   8e17, 1.6e5, 1.2e5, 1200, 1200, 1.1e6, 1.2e6, 55, 125),
    Depth( 700,   3e21,   8e5,   5e5, 2000, 2000,   4e6,   1e7, 62, 200),
    Depth(1000,   2e26,   1e7,   5e6, 4000, 4000,   3e7,   2e8, 70, 380),
]

# The same shares as Base_PenetrationPer and Base_HitPer in the Config table.
FREE_PENETRATION, FREE_HIT = 0.2, 0.2


def at(depth):
    upper = min(max(bisect.bisect_left([row.depth for row in CURVE], depth), 1), len(CURVE) - 1)
    low, high = CURVE[upper - 1], CURVE[upper]
    share = (depth - low.depth) / (high.depth - low.depth)
    return Depth(depth, *(a * (b / a) ** share for a, b in zip(low[1:], high[1:])))
