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


CURVE = [
    Depth(1, 18, 1, 1, 1, 10, 120, 60, 10, 2),
    Depth(1000, 1e15, 1e8, 1e6, 1e5, 1e5, 1.5e9, 5e8, 60, 2000),
]

# The same shares as Base_PenetrationPer and Base_HitPer in the Config table.
FREE_PENETRATION, FREE_HIT = 0.2, 0.2


def at(depth):
    upper = min(max(bisect.bisect_left([row.depth for row in CURVE], depth), 1), len(CURVE) - 1)
    low, high = CURVE[upper - 1], CURVE[upper]
    share = (depth - low.depth) / (high.depth - low.depth)
    return Depth(depth, *(a * (b / a) ** share for a, b in zip(low[1:], high[1:])))
