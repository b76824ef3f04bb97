"""Writes the header with one constant for each sound clip, so that code cannot misspell one:  sound_names.py HEADER"""
import re
import sys
from dataclasses import dataclass, field
from datetime import datetime
from pathlib import Path

INDENT = "    "
TIME_COMMENT = "/// 자동 생성 된 시간: "


@dataclass
class FieldDefineInfo:
    """One data member."""
    type: str
    name: str
    initial_value: str = ""
    is_constant: bool = True

    def to_code(self):
        if self.type == "void":
            raise ValueError("void type is not allowed")
        prefix = "static constexpr " if self.is_constant else ""
        initializer = f" = {self.initial_value}" if self.initial_value.strip() else ""
        return f"{prefix}{self.type} {self.name}{initializer};"


@dataclass
class ClassInfo:
    """A struct of data members, in the order added."""
    name: str
    namespace: str = ""
    fields: list = field(default_factory=list)

    def to_code(self, now):
        lines = [
            "/// <summary>",
            "/// 이 클래스는 자동 생성 된 클래스 입니다.<br/>",
            "/// 자동 생성된 클래스는 수정하지 않는 것을 권장합니다.<br/>",
            f"{TIME_COMMENT}{now:%y-%m-%d(%H:%M:%S)}",
            "/// </summary>",
            f"struct {self.name}",
            "{",
            *(INDENT + member.to_code() for member in self.fields),
            "};",
        ]
        if self.namespace.strip():
            lines = [f"namespace {self.namespace}", "{", *(INDENT + line for line in lines), "}"]
        return "\n".join(lines) + "\n"


def generate(path, class_info):
    """Leaves a file alone that would differ only in its time, so that nothing is compiled again for it."""
    def timeless(code):
        return re.sub(TIME_COMMENT + ".*", "", code)

    text = "#pragma once\n\n" + class_info.to_code(datetime.now())
    if path.exists() and timeless(path.read_text(encoding="utf-8")) == timeless(text):
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")
    print(f"Generated class file: {path}")


def constant_name(clip):
    name = clip.replace("-", "").replace(" ", "_").replace("__", "_")
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
        # Any other character could change what the line means.
        name = "Clip_" + re.sub(r"[^A-Za-z0-9_]", "_", name)
    return name


def literal(text):
    def escaped(byte):
        return chr(byte) if 32 <= byte < 127 and chr(byte) not in '"\\' else f"\\{byte:03o}"

    return '"' + "".join(map(escaped, text.encode())) + '"'


def describe(clips):
    return ClassInfo("SoundNames", "lf", [FieldDefineInfo("const char*", constant_name(c), literal(c)) for c in clips])


def main(header):
    sys.path.insert(0, str(Path(__file__).parents[1] / "generators"))
    from sounds.effects import EFFECTS
    from sounds.music import MUSIC

    clips = [*EFFECTS, *MUSIC]
    print(f"Found {len(clips)} clips")
    generate(header, describe(clips))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
