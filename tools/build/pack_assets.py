"""Packs asset folders into one Qt resource file, and writes the assembly source that embeds it.

usage: pack_assets.py RCC OUTPUT_STEM AUTHORED_FOLDER GENERATED_FOLDER...
"""
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

from theme_inliner import ThemeInliner

rcc, stem, *folders = sys.argv[1:]

files = {}
for folder in map(Path, folders):
    for file in sorted(path for path in folder.rglob("*") if path.is_file()):
        name = file.relative_to(folder).as_posix()
        if name in files:
            sys.exit(f"{file} and {files[name]} are both the asset {name}")
        files[name] = file

# The validator checks a folder of authored files together with the generated ones, so it must tell them apart.
generated = Path(f"{stem}.generated.txt")
generated.write_text("".join(f"{name}\n" for name, file in files.items() if not file.is_relative_to(folders[0])),
                     encoding="utf-8")
files["generated.txt"] = generated

inliner = ThemeInliner(files["layouts/Widgets/Theme.qml"].read_text(encoding="utf-8"))
for name in [name for name in files if name.endswith(".qml")]:
    inlined = Path(f"{stem}.layouts", name)
    inlined.parent.mkdir(parents=True, exist_ok=True)
    inlined.write_text(inliner.inline(files[name].read_text(encoding="utf-8")), encoding="utf-8")
    files[name] = inlined

entries = "".join(f"<file alias={quoteattr(name)}>{escape(str(file))}</file>\n" for name, file in files.items())
Path(f"{stem}.qrc").write_text(f'<RCC><qresource prefix="/assets">\n{entries}</qresource></RCC>\n', encoding="utf-8")
subprocess.run([rcc, "--binary", "--no-compress", f"{stem}.qrc", "-o", f"{stem}.rcc"], check=True)
Path(f"{stem}.s").write_text(
    f""".section .rodata
.balign 16
.global LanternfallAssetPack
LanternfallAssetPack:
.incbin "{stem}.rcc"
.section .note.GNU-stack,"",%progbits
""",
    encoding="utf-8",
)
