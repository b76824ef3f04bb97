"""Checks that each folder of src/ includes only the folders before it, and that Qt stays out of the rules."""
import re
import sys
from pathlib import Path

LAYERS = "engine foundation contracts data app online kit growth battle content ui backend game".split()
# The backend stands in for outside services, so it may know nothing of the game's rules.
BACKEND_MAY_USE = {"engine", "foundation", "backend"}
INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.MULTILINE)


def may_use_qt(path):
    if path.parts[0] == "engine":
        return path.suffix == ".cpp" or "qt" in path.parts
    return path.parts[0] == "backend" or path.name == "main.cpp"


def is_allowed(path, bracket, header):
    layer, target = path.parts[0], header.split("/")[0]
    if (bracket == "<" and header.startswith("Q")) or "/qt/" in header:
        return may_use_qt(path)
    if bracket == "<" or target not in LAYERS:
        return True
    if layer == "backend":
        return target in BACKEND_MAY_USE
    return LAYERS.index(target) <= LAYERS.index(layer)


def main(root):
    faults = [
        f"src/{file.relative_to(root)}: error: its layer may not include {header}"
        for file in sorted(root.glob("*/**/*"))
        if file.suffix in (".h", ".cpp")
        for bracket, header in INCLUDE.findall(file.read_text(encoding="utf-8"))
        if not is_allowed(file.relative_to(root), bracket, header)
    ]
    return "\n".join(faults) or None


sys.exit(main(Path(sys.argv[1])))
