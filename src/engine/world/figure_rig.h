#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/world/draw_list.h"

namespace lf {

// The parts of a figure's picture and the points they turn about. A figure is drawn in a box of 256 units, facing
// right; each top-level group that is named after a bone and has a data-pivot is a part.
class FigureRig {
public:
    static constexpr float BoxSize = 256;
    static constexpr glm::vec2 Feet{128, 240};

    struct Part {
        SpriteId Sprite;
        size_t Bone;
        glm::vec2 Pivot;
    };

    // Throws when the picture is missing or has no parts. The reference lasts for the run.
    static const FigureRig& Named(const std::string& picture);

    FigureRig(const std::string& picture, std::string_view svg);

    // In drawing order.
    const std::vector<Part>& Parts() const { return _parts; }
    // From the part's unit square to the posed figure, in boxes from its feet, y down.
    glm::mat3 Place(const Part& part, const Pose& pose) const;

private:
    std::vector<Part> _parts;
    glm::vec2 _bodyPivot = Feet;
};

}  // namespace lf
