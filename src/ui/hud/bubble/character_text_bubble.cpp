#include "ui/hud/bubble/character_text_bubble.h"

#include "engine/core/tween.h"
#include "engine/core/waits.h"

namespace lf {
namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

void CharacterTextBubblePresenter::OnInitialize() {
    Listen<OnRequestShowBubble>([this](const OnRequestShowBubble& request) {
        if (!View().IsShow()) Run(ShowBubble(request));
    });
}

Task<> CharacterTextBubblePresenter::ShowBubble(OnRequestShowBubble request) {
    View().Show();
    View().Text.Apply(request.Text);
    co_await Fade(0, 1);
    co_await Delay(request.Duration);
    co_await Fade(1, 0);
    View().Hide();
}

Task<> CharacterTextBubblePresenter::Fade(float from, float to) {
    return Animate({.From = from, .To = to, .Duration = FadeSeconds, .Ease = EEase::InOutQuad},
                   [this](float alpha) { View().Group.SetAlpha(alpha); });
}

}  // namespace lf
