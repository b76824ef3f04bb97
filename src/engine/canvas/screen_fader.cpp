/*
 * Fades a cover in or out on request. The static calls raise an event with an id, and an enabled
 * fader with that id tweens its element's opacity to 1 or 0, so callers need no reference to it.
 */
#include "engine/canvas/screen_fader.h"

#include "engine/canvas/qt/control_items.h"

namespace lf {
namespace {

struct FadeRequest {
    int Id;
    Motion Alpha;
};

void RequestFade(int id, float to, float seconds, EEase ease, bool ignoreTimeScale) {
    const EClock clock = ignoreTimeScale ? EClock::Real : EClock::Game;
    EventBus::Raise(FadeRequest{id, {.To = to, .Duration = seconds, .Ease = ease, .Clock = clock}});
}

}  // namespace

void ScreenFader::FadeIn(int id, float seconds, EEase ease, bool ignoreTimeScale) {
    RequestFade(id, 1, seconds, ease, ignoreTimeScale);
}

void ScreenFader::FadeOut(int id, float seconds, EEase ease, bool ignoreTimeScale) {
    RequestFade(id, 0, seconds, ease, ignoreTimeScale);
}

ScreenFader::ScreenFader() { ItemAs<FaderItem>().setOpacity(ItemAs<FaderItem>().StartsCovered ? 1 : 0); }

float ScreenFader::Alpha() const { return static_cast<float>(ItemAs<FaderItem>().opacity()); }

void ScreenFader::OnEnable() {
    WhileEnabled().Listen<FadeRequest>([this](FadeRequest request) {
        if (request.Id != ItemAs<FaderItem>().Id) return;
        // Starting from the present opacity keeps a fade that interrupts another from jumping. The
        // request is taken by value, so this changes a copy.
        request.Alpha.From = Alpha();
        _fade.Play(request.Alpha, [this](float alpha) { ItemAs<FaderItem>().setOpacity(alpha); });
    });
}

}  // namespace lf
