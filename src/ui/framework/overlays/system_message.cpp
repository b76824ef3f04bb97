/*
 * Turns a message key into a toast: the table row gives the text and the type, and the type picks
 * the slot. Slots run independently, so messages of different types can show together.
 */
#include "ui/framework/overlays/system_message.h"

#include "data/tables/database_manager.h"
#include "data/tables/system_message_table.h"
#include "engine/core/tween.h"

namespace lf {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float HoldSeconds = 1;

}  // namespace

void SystemMessageSlot::Play(int textKey) {
    // Hiding ends the fades of the earlier message.
    Hide();
    _messageText.SetLocalizeID(textKey);
    Show();
    // Comes after Show, as the fades run only while the slot is enabled.
    WhileEnabled().Run(FadeInAndOut());
}

Task<> SystemMessageSlot::FadeInAndOut() {
    const auto setAlpha = [this](float alpha) { _group.SetAlpha(alpha); };
    co_await Animate({.From = 0, .To = 1, .Duration = FadeSeconds, .Clock = EClock::Real}, setAlpha);
    // The delay is the hold: 0.5 + 1 + 0.5 makes 2 seconds, in real time even when the game is
    // paused.
    co_await Animate({.From = 1, .To = 0, .Duration = FadeSeconds, .Delay = HoldSeconds, .Clock = EClock::Real},
                     setAlpha);
    Hide();
}

void SystemMessagePresenter::OnInitialize() {
    Listen(&SystemMessagePresenter::Show);
    View().Show();
    // The view stays shown; just its slots come and go.
    for (const auto& [type, slot] : View().Slots) slot->Hide();
}

void SystemMessagePresenter::Show(const OnRequestShowMessage& request) {
    const auto& row = Row<SystemMessageDataTable>(request.SystemMessageKey);
    View().Slots.at(row.Type)->Play(row.String);
}

}  // namespace lf
