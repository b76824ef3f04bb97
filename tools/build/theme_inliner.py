"""Writes the theme's plain numbers and colours into the layouts that name them.

To QML `size: Theme.large` is a binding: a script to run, and an object that watches the theme for as long as the
element lives. `size: 40` costs nothing, and a scene has tens of thousands of these.
"""
import re


class ThemeInliner:
    def __init__(self, theme):
        self._numbers = dict(re.findall(r"readonly property int (\w+): (\d+)$", theme, re.MULTILINE))
        self._colors = dict(re.findall(r'readonly property color (\w+): ("#\w+")$', theme, re.MULTILINE))

    def inline(self, layout):
        """Keeps every line where it is, so that QML's messages still fit the source."""
        layout = re.sub(r"\bTheme\.(\w+)", lambda use: self._numbers.get(use[1], use[0]), layout)
        # Inside an expression a string would not behave as a colour does, so only whole values are replaced.
        return re.sub(r"(?<=[cC]olor: )Theme\.(\w+)(?= *(?:[;}]|$))", lambda use: self._colors.get(use[1], use[0]),
                      layout, flags=re.MULTILINE)
