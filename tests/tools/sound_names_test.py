import sys
import unittest
from datetime import datetime
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools" / "build"))
from sound_names import describe


class SoundNamesTest(unittest.TestCase):
    def test_no_clip_name_breaks_the_source(self):
        code = describe(["Spell - Tree Root ", '2 "a\\\n";']).to_code(datetime(2026, 1, 5))
        self.assertEqual([line.strip() for line in code.splitlines() if "constexpr" in line], [
            'static constexpr const char* Spell_Tree_Root_ = "Spell - Tree Root ";',
            r'static constexpr const char* Clip_2__a____ = "2 \042a\134\012\042;";',
        ])


unittest.main()
