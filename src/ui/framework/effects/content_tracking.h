#pragma once

#include "engine/scene/component.h"

// These tell the analytics service that the player has opened the content that their object is named after.
namespace lf {

// When its toggle is switched on.
class TrackToggleEvent : public Component {
    void Start() override;
};

// When its button is clicked.
class TrackButtonEvent : public Component {
    void Start() override;
};

// Whenever it is shown.
class TrackContentsEvent : public Component {
    void OnEnable() override;
};

}  // namespace lf
