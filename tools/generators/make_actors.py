"""Makes the templates of everyone and everything on the battle field, and the animator graphs that they play."""
import json
import sys
from pathlib import Path

from actors import animators, creatures, hero, skills, terrains


def write(folder, documents):
    for name, document in documents:
        path = folder / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(document, indent=1) + "\n", encoding="utf-8")


def main(out):
    write(out / "animators", animators.graphs())
    for module in (hero, creatures, skills, terrains):
        write(out / "templates", module.templates())


main(Path(sys.argv[1]))
