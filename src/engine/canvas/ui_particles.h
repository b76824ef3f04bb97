#pragma once

#include "engine/canvas/control.h"
#include "engine/core/color.h"

namespace lf {

// The component of a `Particles` element. Play, Stop and Clear reach the effects nested in it too. Hiding clears it.
class UiParticles : public Control {
public:
    // From the start, even if it is playing.
    void Play();
    // The live particles finish their flight.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    Color StartColor() const;
    void SetStartColor(Color color);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lf
