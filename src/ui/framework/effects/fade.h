#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/core/tween.h"

namespace lf {

// How banners and bubbles come and go. The task must end with the group.
inline Task<> Fade(CanvasGroup& group, float from, float to, float seconds) {
    return Animate({.From = from, .To = to, .Duration = seconds, .Ease = EEase::InOutQuad},
                   [&group](float alpha) { group.SetAlpha(alpha); });
}

}  // namespace lf
