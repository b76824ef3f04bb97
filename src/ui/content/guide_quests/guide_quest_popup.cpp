#include "ui/content/guide_quests/guide_quest_popup.h"

#include <fmt/format.h>

#include "contracts/dialog_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "growth/profile/player_info_system.h"

namespace lf {
namespace {

constexpr int DayNotOpenText = 1100049;

// Tells the player when it is not.
bool RequireOpen(int day) {
    if (GuideQuestSystem::Instance().CanAccessOrder(day)) return true;
    const int loginDays = PlayerInfoSystem::Instance().DailyLoginCount().Value();
    TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New(DayNotOpenText, day, loginDays)});
    return false;
}

}  // namespace

void GuideQuestPopupPresenter::OnInitialize() {
    for (const GuideQuestField* quest : Table<GuideQuestTable>().GetFields(_keys.Group)) SetupMissionCard(quest->Key);
    for (int i = 0; i < std::ssize(View().Bonuses); ++i) SetupBonusButton(i);
    OnClick(View().AllReceiveButton, [this] { ReceiveAll(); });

    Listen<GuideQuestSystem::OnMissionProgressed>([this](const auto& event) {
        if (_cards.contains(event.Key)) UpdateCard(event.Key);
    });
    Listen<GuideQuestSystem::OnMissionCleared>([this](const auto& event) {
        if (!_cards.contains(event.Key)) return;
        UpdateCard(event.Key);
        UpdateBonusProgress();
    });
    Listen<GuideQuestSystem::OnBonusCleared>([this] { UpdateBonusProgress(); });
    Observe(PlayerInfoSystem::Instance().DailyLoginCount(),
            [this](int days) { RectOf(View()).SetProperty("openDays", days); });
    OnShown([this] { UpdateAll(); });
    UpdateAll();
}

void GuideQuestPopupPresenter::SetupBonusButton(int index) {
    const int key = _keys.StartRewardKey + index;
    const GuideQuestRewardField& row = Row<GuideQuestRewardTable>(key);
    const auto& [item, count] = *row.RewardItems.begin();

    GuideQuestBonus& bonus = *View().Bonuses[index];
    bonus.Reward.Configure(item, count);
    bonus.Goal.SetFormat(row.CompletionValue);
    CreateRedDot(bonus.ReceiveButton, BonusDot(index), "GQ_" + _redDotName);
    OnClick(bonus.ReceiveButton, [key] { GuideQuestSystem::Instance().TryGetBonusRewards(key); });
}

void GuideQuestPopupPresenter::SetupMissionCard(int key) {
    const GuideQuestField& quest = Row<GuideQuestTable>(key);
    const auto& [item, count] = *quest.RewardItems.begin();

    MissionCard& card = View().Days.at(quest.GroupOrder - 1)->Cards.Take();
    _cards[key] = &card;
    card.SetTitle(quest.Name, quest.Completion());
    card.SetReward(item, count);
    CreateRedDot(card.ButtonReceive, CardDot(key), fmt::format("GQ_{}_DAY_{:02}", _redDotName, quest.GroupOrder));
    OnClick(card.ButtonReceive, [key, day = quest.GroupOrder] {
        if (RequireOpen(day)) GuideQuestSystem::Instance().TryClearMission(key);
    });
}

void GuideQuestPopupPresenter::UpdateAll() {
    for (const auto& [key, card] : _cards) UpdateCard(key);
    UpdateBonusProgress();
}

void GuideQuestPopupPresenter::UpdateBonusProgress() {
    const GuideQuestSystem& quests = GuideQuestSystem::Instance();
    const int cleared = quests.GetClearCount(_keys.Group);
    View().BonusProgressText.SetFormat(cleared);
    View().BonusProgressSlider.SetValue(static_cast<float>(cleared) / static_cast<float>(_cards.size()));

    for (int i = 0; i < std::ssize(View().Bonuses); ++i) {
        const int key = _keys.StartRewardKey + i;
        GuideQuestBonus& bonus = *View().Bonuses[i];
        bonus.ReceiveButton.SetInteractable(!quests.WasBonusRewardReceived(key));
        bonus.Check.SetActive(quests.WasBonusRewardReceived(key));
        bonus.Glow.SetActive(quests.CanGetBonusRewards(key));
        SetRedDot(BonusDot(i), quests.CanGetBonusRewards(key));
    }
}

// Kills come by the dozen, and a hidden page needs only its dots.
void GuideQuestPopupPresenter::UpdateCard(int key) {
    IReadonlyCompletionChecker* checker = GuideQuestSystem::Instance().GetChecker(key);
    SetRedDot(CardDot(key), checker && checker->Value() >= checker->Goal());
    if (IsViewInSight()) _cards.at(key)->ShowProgress(checker, Row<GuideQuestTable>(key).Completion());
}

void GuideQuestPopupPresenter::ReceiveAll() {
    const int day = View().DayToggles.CurrentIndex() + 1;
    if (day > 0 && RequireOpen(day)) GuideQuestSystem::Instance().TryClearMissions(_keys.Group, day);
}

std::string GuideQuestPopupPresenter::BonusDot(int index) const {
    return fmt::format("GQ_{}_BONUS_{}", _redDotName, index);
}

std::string GuideQuestPopupPresenter::CardDot(int key) const {
    return fmt::format("GQ_{}_CARD_{}", _redDotName, key - _keys.StartKey);
}

}  // namespace lf
