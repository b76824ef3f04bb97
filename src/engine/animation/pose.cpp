/*
 * Samples keyframe tracks into poses and mixes two poses channel by channel. The table of channels
 * ties each JSON name to a member of BonePose, and both reading and mixing go by it, so a channel
 * missing there would be neither accepted nor mixed.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lf {
namespace {

struct NamedChannel {
    std::string_view Name;
    float BonePose::* Member;
};

constexpr std::array<NamedChannel, 5> Channels{{{"x", &BonePose::X},
                                                {"y", &BonePose::Y},
                                                {"angle", &BonePose::Angle},
                                                {"squash", &BonePose::Squash},
                                                {"grow", &BonePose::Grow}}};

}  // namespace

Pose Mix(const Pose& from, const Pose& to, float share) {
    Pose mixed;
    for (size_t bone = 0; bone < mixed.size(); ++bone) {
        for (const auto& [name, member] : Channels) {
            // Angles are mixed as plain numbers, not by the shortest way round: halfway from 350
            // to 10 is 180.
            mixed[bone].*member = std::lerp(from[bone].*member, to[bone].*member, share);
        }
    }
    return mixed;
}

Pose PoseClip::Sample(float progress) const {
    Pose pose;
    // Channels without a track keep their zero, which is the rest position.
    for (const Track& track : _tracks) pose[track.Bone].*track.Channel = track.Keys.Smooth(progress);
    return pose;
}

void from_json(const nlohmann::json& json, PoseClip& clip) {
    for (const auto& [key, keys] : json.items()) {
        const std::string_view name = key;
        const size_t dot = name.find('.');
        // A key without a dot is looked up whole as both bone and channel. No name is in both
        // lists, so it is refused below.
        const auto bone = std::ranges::find(BoneNames, name.substr(0, dot));
        const auto channel = std::ranges::find(Channels, name.substr(dot + 1), &NamedChannel::Name);
        if (bone == BoneNames.end() || channel == Channels.end()) {
            throw std::invalid_argument(fmt::format("\"{}\" is no channel of a bone", name));
        }
        clip._tracks.push_back({static_cast<size_t>(bone - BoneNames.begin()), channel->Member, keys.get<Curve>()});
    }
}

}  // namespace lf
