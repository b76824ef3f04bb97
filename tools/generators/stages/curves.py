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


# Attack and penetration stop rising where their 32-bit columns end; from there on only the clock defeats the hero.
CURVE = [
    Depth(   1,     14,     1,     1,     1,    10,   120,    60, 20,    2),
    Depth(   4,     36,     3,     2,     1,    12,   200,    90, 20,    3),
    Depth(  10,    500,    14,    10,     1,    18,   500,   200, 20,    4),
    Depth(  20,   5000,    55,    55,    12,    28,  1500,   500, 20,    6),
    Depth(  35,  3.5e4,   140,   160,    35,    45,  4500,  1200, 22,   10),
    Depth(  50,  2.2e5,   350,   400,    70,    80, 1.2e4,  2500, 24,   14),
    Depth( 100,    3e7,  3000,  3000,   190,   200,   7e4, 1.3e4, 28,   28),
    Depth( 150,  1.5e9, 1.4e4, 1.2e4,   400,   400,   2e5, 3.5e4, 30,   45),
    Depth( 200,   4e10,   5e4,   4e4,   620,   620, 4.5e5,   8e4, 32,   65),
    Depth( 300,   1e13,   5e5,   3e5,  1400,  1400,   2e6,   4e5, 36,  120),
    Depth( 400, 2.5e15,   5e6,   3e6,  3200,  3200,   8e6, 1.6e6, 40,  200),
    Depth( 500,   7e17,   5e7,   3e7,  7000,  7000,   3e7,   7e6, 44,  320),
    Depth( 700,   4e22,   4e8,   2e9,   3e4,   3e4,   2e8,   6e7, 50,  800),
    Depth(1000,   6e28,   4e8,   2e9,   9e4,   9e4,   2e9,   1e9, 60, 2500),
]

# The same shares as Base_PenetrationPer and Base_HitPer in the Config table.
FREE_PENETRATION, FREE_HIT = 0.2, 0.2


def at(depth):
    upper = min(max(bisect.bisect_left([row.depth for row in CURVE], depth), 1), len(CURVE) - 1)
    low, high = CURVE[upper - 1], CURVE[upper]
    share = (depth - low.depth) / (high.depth - low.depth)
    return Depth(depth, *(a * (b / a) ** share for a, b in zip(low[1:], high[1:])))
