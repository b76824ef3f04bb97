/*
 * Checks each enabling and disabling of the component against the one event chosen in its props,
 * and plays the chosen kind when they match.
 */
#pragma once

#include "app/sound/sound_type.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

enum class ESoundRequestEventKind { Enable, Disable };
// Boost.Describe knows only the values listed here, so a new one must be added in both places.
BOOST_DESCRIBE_ENUM(ESoundRequestEventKind, Enable, Disable)

// Plays a kind of sound when its object appears or disappears: {"soundType": "PopupOpen", "eventKind": "Enable"}.
class SoundRequester : public Component {
public:
    // Without "soundType" the kind is None, which has no clip and stays silent.
    explicit SoundRequester(const Props& props)
        : _eventKind(EnumProp(props, "eventKind", ESoundRequestEventKind::Enable)),
          _soundType(EnumProp(props, "soundType", ESoundType::None)) {}

private:
    void OnEnable() override { PlayOn(ESoundRequestEventKind::Enable); }
    void OnDisable() override { PlayOn(ESoundRequestEventKind::Disable); }
    void PlayOn(ESoundRequestEventKind kind) const {
        if (kind == _eventKind) SoundTypeUtils::TryPlay(_soundType);
    }

    ESoundRequestEventKind _eventKind;
    ESoundType _soundType;
};

}  // namespace lf
