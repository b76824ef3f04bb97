/*
 * Reads a clip name from its props and plays it as background music on start, unless told not to.
 */
#pragma once

#include <string>

#include "app/sound/sound_utils.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// Starts a scene's music: {"clip": "StageBGM"}.
class BGMSoundPlayer : public Component {
public:
    // "clip" is required, while a missing "playOnStart" counts as true.
    explicit BGMSoundPlayer(const Props& props)
        : _clip(props.at("clip").get<std::string>()), _playOnStart(props.value("playOnStart", true)) {}

private:
    void Start() override {
        if (_playOnStart) SoundUtils::TryPlayBgm(_clip);
    }

    std::string _clip;
    bool _playOnStart;
};

}  // namespace lf
