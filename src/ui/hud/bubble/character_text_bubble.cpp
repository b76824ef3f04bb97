/*
 * Shows requested speech in a single bubble, and moves the bubble's screen when the field is
 * covered or uncovered.
 */
#include "ui/hud/bubble/character_text_bubble.h"

#include "contracts/camera_events.h"
#include "engine/core/waits.h"
#include "ui/framework/effects/fade.h"

namespace lf {
namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

void CharacterTextBubblePresenter::OnInitialize() {
    Listen<OnRequestShowBubble>([this](const OnRequestShowBubble& request) {
        // The view's visibility serves as the busy flag: ShowBubble sets it at its start and
        // clears it after the last fade.
        if (!View().IsShow()) Run(ShowBubble(request));
    });
    Listen<camera_events::OnFieldCovered>([this](const camera_events::OnFieldCovered& field) {
        RectTransform& screen = RectOf(View());
        screen.SetAnchoredPosition({0, field.IsCovered ? camera_events::CoveredFieldLift * screen.Size().y : 0});
    });
}

// The request is taken by value because the coroutine outlives the event. A Duration of 2 keeps
// the bubble up for 2.6 s, fades included.
Task<> CharacterTextBubblePresenter::ShowBubble(OnRequestShowBubble request) {
    View().Show();
    View().Text.Apply(request.Text);
    co_await Fade(View().Group, 0, 1, FadeSeconds);
    co_await Delay(request.Duration);
    co_await Fade(View().Group, 1, 0, FadeSeconds);
    View().Hide();
}

}  // namespace lf
