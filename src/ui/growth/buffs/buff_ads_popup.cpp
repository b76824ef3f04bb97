#include "ui/growth/buffs/buff_ads_popup.h"

#include <algorithm>

#include "data/tables/buff_table.h"
#include "data/tables/database_manager.h"
#include "growth/buffs/buff_system.h"

namespace lf {

namespace {

constexpr char ButtonRedDot[] = "buff_root";

void RefreshCard(const BuffAdsCard& card) {
    const BuffSystem& buffs = BuffSystem::Instance();
    const auto& row = Row<BuffDataTable>(card.Key());
    card.Text_Name.SetLocalizeID(row.Name);
    card.Text_Description.SetLocalizeID(row.Des);
    card.Text_Time.SetFormat(row.AdsCoolTime);
    card.Text_Stat.SetFormat(row.Stat_Value / 100);
    card.Text_Limit.SetFormat(buffs.GetRemainAdCount(row.Key), row.DailyLimit);
    card.ActiveMark.SetActive(buffs.IsActiveBuff(row.Key));
    card.ButtonAds.SetInteractable(buffs.CanWatchAd(row.Key));
}

}  // namespace

void BuffAdsPopupPresenter::OnInitialize() {
    for (const BuffAdsCard* card : View().Cards) {
        OnClick(card->ButtonAds, [key = card->Key()] { TriggerEvent(BuffSystem::OnRequestActiveBuff{key}); });
    }
    Refresh();

    const auto refresh = [this] { Refresh(); };
    OnShown(refresh);
    Listen<BuffSystem::OnBuffActived>(refresh);
    Listen<BuffSystem::OnBuffDeActived>(refresh);
}

void BuffAdsPopupPresenter::Refresh() const {
    for (const BuffAdsCard* card : View().Cards) RefreshCard(*card);
    SetRedDot(ButtonRedDot, std::ranges::any_of(View().Cards, [](const BuffAdsCard* card) {
                  return BuffSystem::Instance().CanWatchAd(card->Key());
              }));
}

}  // namespace lf
