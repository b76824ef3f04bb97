#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/curve.h"

namespace lf {

// The bones of a figure. The root carries them all; the others are named like the groups of a figure's picture.
inline constexpr std::array<std::string_view, 9> BoneNames{"root", "wing",      "tail", "arm_back", "leg_back",
                                                           "body", "leg_front", "head", "arm"};
inline constexpr size_t RootBone = 0;

// How far a bone is from rest. All zero is the picture as it was drawn.
struct BonePose {
    float X = 0;       // forward, in the picture's units
    float Y = 0;       // up
    float Angle = 0;   // degrees; positive tips the top forward
    float Squash = 0;  // 0.1 is a tenth wider and a tenth lower
    float Grow = 0;    // 0.1 is a tenth larger; -1 is gone
};

using Pose = std::array<BonePose, BoneNames.size()>;

Pose Mix(const Pose& from, const Pose& to, float share);

// Keyframes for a figure's bones over the length 0..1 of an animation: {"arm.angle": [0, -90, 40, 0], ...}.
class PoseClip {
public:
    Pose Sample(float progress) const;

    friend void from_json(const nlohmann::json& json, PoseClip& clip);

private:
    struct Track {
        size_t Bone;
        float BonePose::* Channel;
        Curve Keys;
    };

    std::vector<Track> _tracks;
};

}  // namespace lf
