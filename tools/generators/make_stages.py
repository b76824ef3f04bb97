"""Writes the stages, the dungeons, their rewards and their monsters. The balance is in stages/curves.py.

usage: make_stages.py OUT_DIR
"""
import sys

from stages import campaign, dungeons
from table_files import write_table

stage_rows, stage_rewards, stage_monsters = campaign.rows()
dungeon_rows, dungeon_rewards, dungeon_monsters = dungeons.rows()

for name, rows in {
    "StageDataTable": stage_rows,
    "StageRewardDataTable": stage_rewards,
    "DungeonDataTable": dungeon_rows,
    "DungeonRewardDataTable": dungeon_rewards,
    "MonsterDataTable": stage_monsters + dungeon_monsters,
}.items():
    write_table(sys.argv[1], name, rows)
