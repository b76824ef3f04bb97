/*
 * Shows the two hot time buffs, their remaining time and one button to start them. The clicks only
 * send requests; the display changes through Renew, which runs on buff events, on showing and once
 * a second. All counts and times are read from the gold buff.
 */
#include "ui/content/events/hot_time_popup.h"

#include <fmt/format.h>

#include "data/tables/buff_table.h"
#include "data/tables/database_manager.h"
#include "growth/buffs/buff_system.h"

namespace lf {
namespace {

// The two buffs start and end together, so the first speaks for both.
constexpr int GoldBuff = 11;
constexpr int ExpBuff = 12;
// Turns the table's value into the percentage on the card: 1500 is shown as 15.
constexpr int BasisPointsPerPercent = 100;
constexpr char RedDot[] = "HOT_TIME";

BuffSystem& Buffs() { return BuffSystem::Instance(); }

}  // namespace

void HotTimePopupPresenter::OnInitialize() {
    for (const auto& [buff, card] : {std::pair{GoldBuff, "Card_Gold"}, {ExpBuff, "Card_Exp"}}) {
        const auto& row = Row<BuffDataTable>(buff);
        View().FindText(fmt::format("{}/Text_Name", card)).SetLocalizeID(row.Des);
        View().FindText(fmt::format("{}/Text_Value", card)).SetFormat(row.Stat_Value / BasisPointsPerPercent);
    }
    View().FindText("Text_Duration").SetFormat(Row<BuffDataTable>(GoldBuff).AdsCoolTime);

    OnClick(View().HotTime_Free_Button, [] { Buffs().RequestActiveHotTimeFreeBuff(); });
    OnClick(View().HotTime_Ads_Button, [] { Buffs().RequestActiveHotTimeAdsBuff(); });
    Listen<BuffSystem::OnBuffActived>([this] { Renew(); });
    Listen<BuffSystem::OnBuffDeActived>([this] { Renew(); });
    OnShown([this] { Renew(); });
    // The tick goes on while the popup is hidden, which keeps the red dot current; Renew skips the
    // rest then.
    Run(Every(1, [this] { Renew(); }));
}

void HotTimePopupPresenter::Renew() {
    // Set before the visibility check, because the dot has to be right while the popup is closed.
    SetRedDot(RedDot, Buffs().GetRemainFreeCount(GoldBuff) > 0);
    if (!IsViewInSight()) return;
    RenewButtons();
    RenewRemainingTime();
}

void HotTimePopupPresenter::RenewButtons() {
    const int freeLeft = Buffs().GetRemainFreeCount(GoldBuff);
    const int adsLeft = Buffs().GetRemainAdCount(GoldBuff);
    SetShow(View().HotTime_Free_Button, freeLeft > 0);
    // The exact opposite of the condition above, so one of the two buttons is always shown. With
    // no advertisement uses left either, it stays visible but cannot be pressed.
    SetShow(View().HotTime_Ads_Button, freeLeft <= 0);
    View().HotTime_Ads_Button.SetInteractable(adsLeft > 0);
    View().HotTime_Free_Text.SetFormat(freeLeft, BuffSystem::FreeCount);
    View().HotTime_Ads_Text.SetFormat(adsLeft, Row<BuffDataTable>(GoldBuff).DailyLimit);
}

void HotTimePopupPresenter::RenewRemainingTime() {
    // An inactive buff counts as 0, and a negative remainder is raised to 0, so the clock never
    // shows a minus sign.
    const int seconds =
        Buffs().IsActiveBuff(GoldBuff) ? std::max(0, static_cast<int>(Buffs().GetRemainingBuffTime(GoldBuff))) : 0;
    // 3725 seconds give 01:02:05. Hours do not wrap at a day: 90000 seconds give 25:00:00.
    View().RemainingTime.SetFormat(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace lf
