"""Writes the main quests, the repeat quests and the missions.

usage: make_quests.py OUT_DIR
"""
import sys

from quests import main_chain, missions
from table_files import write_table


def main(out_dir):
    write_table(out_dir, "MainQuestDataTable", main_chain.rows())
    write_table(out_dir, "RepeatQuestTable", missions.repeat_quests())
    write_table(out_dir, "MissionDataTable", missions.missions())


if __name__ == "__main__":
    main(sys.argv[1])
