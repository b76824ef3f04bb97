/*
 * Keeps each buff slot in step with the buff system: every start or end of a buff sets up all
 * slots again from the active buffs. A slot with an end time runs its own countdown, which
 * rewrites the minutes and hides the slot at the end.
 */
#include "ui/growth/buffs/buff_hud.h"

#include <fmt/format.h>

#include "contracts/buff_types.h"
#include "engine/core/waits.h"
#include "foundation/cooldown_timer.h"
#include "growth/buffs/buff_system.h"

namespace lf {

namespace {

constexpr int PermanentText = 2150030;
constexpr double SecondsBetweenChecks = 10;

}  // namespace

void BuffSlot::SetBuff(int buffKey, float seconds) {
    _currentBuffKey = buffKey;
    Show();
    // Started after Show, because the countdown hides the slot once the time has run out.
    _countdown = CountDown(seconds);
}

void BuffSlot::SetBuffForever(int buffKey) {
    _currentBuffKey = buffKey;
    Show();
    _countdown = {};
    _textTime.SetLocalizeID(PermanentText);
}

void BuffSlot::Clear() {
    _currentBuffKey = 0;
    _countdown = {};
    Hide();
}

Task<> BuffSlot::CountDown(float seconds) {
    CooldownTimer timer(seconds);
    timer.Start();
    // The -1 matches no minute count, so the first pass always writes the text.
    for (int shown = -1; !timer.IsStopped();) {
        // Whole minutes, rounded down: 125 seconds give 2, and the last 59 seconds show as 0m.
        const int minutes = static_cast<int>(timer.CurrentTimeRemain()) / 60;
        if (std::exchange(shown, minutes) != minutes) {
            _textTime.SetLocalizeID(common_texts::Value, fmt::format("{}m", minutes));
        }
        // The text can lag by about this pause, and so can the hiding at the end.
        co_await Delay(SecondsBetweenChecks);
    }
    _currentBuffKey = 0;
    Hide();
}

void BuffPresenter::OnInitialize() {
    SetupSlots();
    Listen<BuffSystem::OnBuffActived>([this] { SetupSlots(); });
    // Buffs end by the device's clock, which runs ahead of the slots' countdowns while the game stands still.
    Listen<BuffSystem::OnBuffDeActived>([this] { SetupSlots(); });
}

std::vector<std::pair<int, BuffSlot*>> BuffView::Slots() const { return SlotsWhere(false); }

std::vector<std::pair<int, BuffSlot*>> BuffView::HotTimeSlots() const { return SlotsWhere(true); }

std::vector<std::pair<int, BuffSlot*>> BuffView::SlotsWhere(bool isHotTime) const {
    std::vector<std::pair<int, BuffSlot*>> slots;
    for (BuffSlot* slot : _allSlots) {
        // Hot-time keys start at 11, so key 10 goes to the advertisement slots and key 11 to the
        // hot-time ones.
        if ((slot->Key() >= static_cast<int>(ERewardAdType::HotTimeGold)) == isHotTime)
            slots.emplace_back(slot->Key(), slot);
    }
    return slots;
}

void BuffPresenter::SetupSlots() const {
    for (const auto& [key, slot] : View().Slots()) SetupSlot(*slot);
    for (const auto& [key, slot] : View().HotTimeSlots()) SetupSlot(*slot);
}

void BuffPresenter::SetupSlot(BuffSlot& slot) {
    const BuffSystem& buffs = BuffSystem::Instance();
    const DateTime* end = buffs.ActiveBuffs().Find(slot.Key());
    if (!end) {
        slot.Clear();
    } else if (*end == BuffSystem::Forever) {
        // Tested before the remaining time is asked for, since a permanent buff needs no
        // countdown.
        slot.SetBuffForever(slot.Key());
    } else {
        slot.SetBuff(slot.Key(), buffs.GetRemainingBuffTime(slot.Key()));
    }
}

}  // namespace lf
