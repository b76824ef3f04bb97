#pragma once

#include "engine/canvas/pointer_area.h"
#include "engine/core/tween.h"

namespace lf {

// The component of a `Fader` element: a cover that any code can raise or lift by its id. It stops the pointer while
// it can be seen. A request that no active fader answers is dropped.
class ScreenFader : public PointerArea {
public:
    // Covers the screen.
    static void FadeIn(int id, float seconds, EEase ease, bool ignoreTimeScale = true);
    // Uncovers it.
    static void FadeOut(int id, float seconds, EEase ease, bool ignoreTimeScale = true);

    ScreenFader();

    float Alpha() const;

private:
    void OnEnable() override;

    Tween _fade;
};

}  // namespace lf
