#pragma once

#include "ui/framework/effects/motion_animation.h"

namespace lf {

// Fades a canvas group from startAlpha to targetAlpha.
class MotionCanvasGroup : public MotionAnimation {
public:
    explicit MotionCanvasGroup(const Props& props) : MotionAnimation(props, EStop::WhereItIs) {}

private:
    std::vector<Track> Prepare(const Props& props) override;
};

// Takes an image to targetColor (four numbers) or, without one, to targetAlpha; with isFrom, the other way.
class MotionImage : public MotionAnimation {
public:
    explicit MotionImage(const Props& props) : MotionAnimation(props, EStop::WhereItIs) {}

private:
    std::vector<Track> Prepare(const Props& props) override;
};

// Moves and resizes an element. `position` and `size` are each like {target: [0, 50], isRelative, isFrom}; one that
// is left out is not animated.
class MotionRectTransform : public MotionAnimation {
public:
    explicit MotionRectTransform(const Props& props) : MotionAnimation(props, EStop::AtTheEnd) {}

private:
    std::vector<Track> Prepare(const Props& props) override;
};

// Moves, turns and scales an element or an object of the world. `position`, `rotation` (degrees) and `scale` are as
// above, with three numbers and isLocal.
class MotionTransform : public MotionAnimation {
public:
    explicit MotionTransform(const Props& props) : MotionAnimation(props, EStop::AtTheEnd) {}

private:
    std::vector<Track> Prepare(const Props& props) override;
};

}  // namespace lf
