#pragma once

#include <vector>

#include "ui/framework/screens/widget.h"

namespace lf {

// One star of a StarList.
class Star : public Widget {
public:
    void Empty() { Paint(false, false); }
    void Yellow() { Paint(true, false); }
    void Red() { Paint(false, true); }
    bool IsYellow() const { return _yellow.IsActive(); }
    bool IsRed() const { return _red.IsActive(); }

private:
    void Paint(bool isYellow, bool isRed);

    SceneObject& _yellow = Find("Star_Yellow");
    SceneObject& _red = Find("Star_Red");
};

// Shows a level as a row of stars that first fill yellow and then turn red, so n stars show up to level 2n.
class StarList : public Widget {
public:
    // Drops the stars beyond this many, and paints the rest anew. It never adds any.
    void InitStars(int starsCount);
    int Level() const { return _level; }
    void SetLevel(int level);

private:
    std::vector<Star*> _stars = FindAll<Star>();
    int _level = 0;
    int _maxLevel = 0;
};

}  // namespace lf
