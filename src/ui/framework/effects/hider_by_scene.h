#pragma once

#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// Hides its object in the stage scene (isHideMainScene) or in dungeons (isHideDungeonScene). It decides once.
class HiderByScence : public Component {
public:
    explicit HiderByScence(const Props& props);

private:
    void Awake() override;

    bool _isHideMainScene;
    bool _isHideDungeonScene;
};

}  // namespace lf
