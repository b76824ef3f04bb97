"""Writes the attendance books, the passes, the guide quests and the stage milestones.

usage: make_claims.py OUT_DIR
"""
import sys

from claims import attendance, guide_quests, ladders
from table_files import write_table


def main(out_dir):
    write_table(out_dir, "RewardDailyDataTable", attendance.rows())
    write_table(out_dir, "PassDataTable", ladders.passes())
    write_table(out_dir, "RankingStageRewardDataTable", ladders.milestones())
    write_table(out_dir, "GuideQuestTable", guide_quests.quests())
    write_table(out_dir, "GuideQuestRewardTable", guide_quests.bonuses())


if __name__ == "__main__":
    main(sys.argv[1])
