"""Writes the tables of items and of the ways to get them: options, collection bonuses, boxes and draws.

usage: make_items.py OUT_DIR
"""
import sys

from items import bonuses, boxes, catalogue, draws
from table_files import write_table

for name, rows in {
    "ItemDataTable": catalogue.item_rows(),
    "StatOptionDataTable": bonuses.option_rows(),
    "ItemLevelBuffDataTable": bonuses.collection_rows(),
    "RandomBoxDataTable": boxes.box_rows(),
    "RandomboxlistDataTable": boxes.content_rows(),
    "DrawingLevelDataTable": draws.level_rows(),
    "DrawingListDataTable": draws.pool_rows(),
}.items():
    write_table(sys.argv[1], name, rows)
