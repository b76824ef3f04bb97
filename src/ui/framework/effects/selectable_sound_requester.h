#pragma once

#include "app/sound/sound_type.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// Plays a sound when the control of its object is pressed, released, or clicked and held.
class SelectableSoundRequester : public Component {
public:
    enum class EPlayType { Up, Down, DownToUp };
    BOOST_DESCRIBE_NESTED_ENUM(EPlayType, Up, Down, DownToUp)

    explicit SelectableSoundRequester(const Props& props);

private:
    void Awake() override;

    ESoundType _soundType;
    EPlayType _playType;
};

}  // namespace lf
