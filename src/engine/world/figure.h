#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/world/draw_list.h"
#include "engine/world/world_visual.h"

namespace lf {

class FigureRig;

// A character's body: the parts of "picture", standing in a box of "size" units, posed by the nearest enabled Animator
// at or above its object, and mirrored to the side of the screen that its object faces.
class Figure : public WorldVisual {
public:
    explicit Figure(const Props& props);

    const std::string& Picture() const { return _picture; }
    // The side of its box in the world.
    float Size() const;

    // Lights up in the colour and flinches, `count` times within `seconds`.
    void Flash(Rgb color, float seconds, int count = 1);
    // Burns away, and stays gone until it is shown again.
    void Dissolve(float seconds);
    // From 1, whole, to 0, gone.
    float Solidity() const;

    void Draw(WorldCanvas& canvas) override;

private:
    // A stretch of game time.
    struct Span {
        double Start = 0;
        float Seconds = 0;

        float Progress() const;
    };

    void OnShown() override;
    Pose CurrentPose();
    float FlashStrength() const;
    float TurnToFace(const WorldCanvas& canvas);

    std::string _picture;
    float _size;
    float _depthBias;
    Span _popIn;
    Span _flash;
    Rgb _flashColor;
    int _flashCount = 1;
    std::optional<Span> _dissolve;

    const FigureRig* _rig = nullptr;
    Ref<Animator> _animator;
    float _side = 0;  // 1 right, -1 left, 0 not yet drawn
    Span _turn;
};

}  // namespace lf
