"""Who lives where: the figures and grounds of every chapter and dungeon, and the addresses of their templates."""
from typing import NamedTuple

MONSTERS = "slime mushroom bat wolf goblin skeleton spider ghost imp golem scorpion yeti mimic".split()
BOSSES = "boss_treant boss_lich boss_dragon boss_ogre boss_eye boss_knight".split()


class Model(NamedTuple):
    """A figure, perhaps recoloured."""
    figure: str
    palette: str = ""

    @property
    def address(self):
        return f"monsters/{self.figure}" + (f"_{self.palette}" if self.palette else "")

    @property
    def picture(self):
        return f"figures/{self.figure}" + (f"@{self.palette}" if self.palette else "")


class Place(NamedTuple):
    terrain: str
    monsters: list
    boss: Model


def _place(terrain, monsters, boss, palette=""):
    return Place(terrain, [Model(figure, palette) for figure in monsters.split()], Model(boss, palette))


# The road leads through five lands four times, and each time their creatures wear other colours.
_LANDS = [
    ("forest", "slime mushroom wolf goblin", "boss_treant", ["", "dusk", "blaze", "glacier"]),
    ("desert", "scorpion goblin skeleton golem", "boss_ogre", ["", "venom", "dusk", "blaze"]),
    ("snow", "wolf yeti bat golem", "boss_eye", ["", "glacier", "dusk", "venom"]),
    ("swamp", "spider ghost skeleton mushroom", "boss_lich", ["", "venom", "glacier", "dusk"]),
    ("volcano", "imp bat golem scorpion", "boss_dragon", ["", "blaze", "venom", "dusk"]),
]
CHAPTERS = [_place(terrain, monsters, boss, palettes[lap]) for lap in range(4) for terrain, monsters, boss, palettes in _LANDS]

DUNGEONS = {
    "Enchant": _place("dungeon_enchant", "golem bat", "boss_ogre"),
    "Treasure": _place("dungeon_gold", "mimic goblin", "boss_ogre"),
    "Magic": _place("dungeon_magic", "ghost imp", "boss_eye", "dusk"),
    "Holy": _place("dungeon_holy", "skeleton ghost", "boss_lich"),
    "Pet": _place("dungeon_pet", "wolf spider", "boss_treant", "venom"),
    "Upgrade": _place("dungeon_advancement", "skeleton imp", "boss_knight"),
}
# The knight who guards each tier of three advancement steps.
ADVANCEMENT_BOSSES = [Model("boss_knight", palette) for palette in ["", "glacier", "blaze", "dusk"]]

# Every model that a monster row can name.
MODELS = sorted({*ADVANCEMENT_BOSSES,
                 *(model for place in [*CHAPTERS, *DUNGEONS.values()] for model in [*place.monsters, place.boss])})
