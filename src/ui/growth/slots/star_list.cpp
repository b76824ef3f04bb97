/*
 * Paints a level onto a row of stars, keeping the level so that InitStars can repaint after
 * trimming the row.
 */
#include "ui/growth/slots/star_list.h"

namespace lf {

void Star::Paint(bool isYellow, bool isRed) {
    _yellow.SetActive(isYellow);
    _red.SetActive(isRed);
}

void StarList::InitStars(int starsCount) {
    _maxLevel = starsCount;
    for (; std::ssize(_stars) > std::max(starsCount, 0); _stars.pop_back()) _stars.back()->Object().Destroy();
    SetLevel(_level);
}

void StarList::SetLevel(int level) {
    _level = level;
    const int count = static_cast<int>(_stars.size());
    for (int i = 0; i < count; ++i) {
        // With 5 stars, a maximum of 5 and level 7, stars 0 and 1 turn red and the other three
        // stay yellow.
        if (i >= level) {
            _stars[i]->Empty();
        } else if (level < _maxLevel || level <= i + count) {
            _stars[i]->Yellow();
        } else {
            _stars[i]->Red();
        }
    }
}

}  // namespace lf
