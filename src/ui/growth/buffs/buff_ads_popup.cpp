#include "ui/growth/buffs/buff_ads_popup.h"

#include <algorithm>

#include "data/tables/buff_table.h"
#include "data/tables/database_manager.h"
#include "growth/buffs/buff_system.h"

namespace lf {

namespace {

constexpr char ButtonRedDot[] = "buff_root";

}  // namespace

void BuffAdsPopupPresenter::OnInitialize() {
    for (const BuffAdsCard* card : View().Cards) {
        OnClick(card->ButtonAds, [key = card->Key()] { TriggerEvent(BuffSystem::OnRequestActiveBuff{key}); });
    }
    SetRedDot(ButtonRedDot, _canWatchCount > 0);
    Refresh();

    OnShown([this] { Refresh(); });
    Listen<BuffSystem::OnBuffActived>([this] { Refresh(); });
    Listen<BuffSystem::OnBuffDeActived>([this](const auto& event) { OnBuffDeActived(event.BuffID); });
}

void BuffAdsPopupPresenter::Refresh() {
    for (const BuffAdsCard* card : View().Cards) RefreshCard(*card);
}

void BuffAdsPopupPresenter::RefreshCard(const BuffAdsCard& card) {
    const BuffSystem& buffs = BuffSystem::Instance();
    const auto& row = Row<BuffDataTable>(card.Key());
    card.Text_Name.SetLocalizeID(row.Name);
    card.Text_Description.SetLocalizeID(row.Des);
    card.Text_Time.SetFormat(row.AdsCoolTime);
    card.Text_Stat.SetFormat(row.Stat_Value / 100);
    card.Text_Limit.SetFormat(buffs.GetRemainAdCount(row.Key), row.DailyLimit);
    card.ActiveMark.SetActive(buffs.IsActiveBuff(row.Key));
    const bool isWatchable = buffs.CanWatchAd(row.Key);
    card.ButtonAds.SetInteractable(isWatchable);
    SetWatchable(row.Key, isWatchable);
}

void BuffAdsPopupPresenter::OnBuffDeActived(int buffID) {
    if (IsViewInSight()) {
        const auto card = std::ranges::find(View().Cards, buffID, &BuffAdsCard::Key);
        if (card != View().Cards.end()) RefreshCard(**card);
        return;
    }
    // A hot-time buff has no bit.
    if (std::ranges::none_of(View().Cards, [buffID](const BuffAdsCard* card) { return card->Key() == buffID; })) return;
    SetWatchable(buffID, BuffSystem::Instance().GetRemainAdCount(buffID) > 0);
}

void BuffAdsPopupPresenter::SetWatchable(int buffKey, bool isWatchable) {
    const std::uint32_t bit = 1u << (buffKey - 1);
    _redDotBitFlag = isWatchable ? _redDotBitFlag | bit : _redDotBitFlag & ~bit;
    SetRedDot(ButtonRedDot, _redDotBitFlag != 0);
}

}  // namespace lf
