/*
 * Fills a page of quest cards and bonus buttons and keeps it in step with the quest system.
 * Initialization creates the cards first, because the setup loops, the progress bar and the key
 * checks read the card list. After that, progress renews one card, a clear renews the card and the
 * bonuses, and a bonus claim renews the bonuses. Card i stands for the start key plus i, so a
 * group's quest keys must run on without gaps, day after day.
 */
#include "ui/content/guide_quests/guide_quest_popup.h"

#include <fmt/format.h>

#include "contracts/dialog_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "engine/canvas/elements.h"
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

void GuideQuestPopupView::CreateCards(const std::vector<int>& counts) {
    _cards.clear();
    for (std::size_t day = 0; day < Days.size(); ++day) {
        MissionCard& original = Days[day]->OriginalCard;
        // Counts of 2, 0 and 3 give five entries: 0 and 1 for the first day, 2 to 4 for the third.
        // A day past the end of the counts is treated as zero, and its hidden template stays out
        // of the list, where it would shift the later indexes.
        const int count = day < counts.size() ? counts[day] : 0;
        original.Object().SetActive(count > 0);
        if (count > 0) _cards.push_back(&original);
        for (int copy = 1; copy < count; ++copy) _cards.push_back(&Clone(original));
    }
}

void GuideQuestPopupPresenter::OnInitialize() {
    std::vector<int> counts;
    // The day in the pair is not read: the first match counts as day 1, the next as day 2. The
    // group's days must therefore come in order and without a gap, or cards land under the wrong
    // day.
    for (const auto& [groupAndDay, keys] : Table<GuideQuestTable>().KeysByGroup) {
        if (groupAndDay.first == _keys.Group) counts.push_back(static_cast<int>(keys.size()));
    }
    View().CreateCards(counts);
    for (int i = 0; i < std::ssize(View().Bonuses); ++i) SetupBonusButton(*View().Bonuses[i], i);
    UpdateBonusProgress();
    for (int i = 0; i < std::ssize(View().MissionCards()); ++i) SetupMissionCard(*View().MissionCards()[i], i);

    // The toggles are named after their day, as in "Toggle_Day3".
    const auto followDay = [this] {
        const Toggle* toggle = View().DayToggles.CurrentToggle();
        _currentGroupOrder.reset();
        // A single digit is read, '3' - '0' giving 3, so this naming covers days 1 to 9.
        if (toggle && !toggle->Object().Name().empty()) _currentGroupOrder = toggle->Object().Name().back() - '0';
    };
    Observe(View().DayToggles.OnToggleChanged, followDay);
    followDay();
    OnClick(View().AllReceiveButton, [this] { AllReceiveButton_OnClicked(); });

    Listen<GuideQuestSystem::OnMissionProgressed>([this](const auto& event) {
        // The event may concern another group, whose key would make the lookup with at() in
        // UpdateCard throw.
        if (HasCard(event.Key)) UpdateCard(event.Key);
    });
    Listen<GuideQuestSystem::OnMissionCleared>([this](const auto& event) {
        if (!HasCard(event.Key)) return;
        UpdateCard(event.Key);
        UpdateBonusProgress();
    });
    Listen<GuideQuestSystem::OnBonusCleared>([this] { UpdateBonusProgress(); });
    Observe(PlayerInfoSystem::Instance().DailyLoginCount(),
            [this](int days) { RectOf(View()).SetProperty("openDays", days); });
    // UpdateCard leaves the cards of a hidden page alone, so showing the page has to bring them up
    // to date.
    OnShown([this] { UpdateAll(); });
    UpdateAll();
}

const GuideQuestField& GuideQuestPopupPresenter::PeekQuest(int index) const {
    return Row<GuideQuestTable>(GetKey(index));
}

void GuideQuestPopupPresenter::SetupBonusButton(GuideQuestBonus& bonus, int index) {
    const int key = GetRewardKey(index);
    const GuideQuestRewardField& row = Row<GuideQuestRewardTable>(key);
    // One item is shown, the first, and the row must have at least one: the begin of an empty
    // container can't be dereferenced.
    const auto& [item, count] = *row.RewardItems.begin();

    bonus.Reward.Configure(item, count);
    bonus.Goal.SetFormat(row.CompletionValue);
    CreateRedDot(bonus.ReceiveButton, BonusDot(index), "GQ_" + _redDotName);
    OnClick(bonus.ReceiveButton, [key] { GuideQuestSystem::Instance().TryGetBonusRewards(key); });

    const auto refresh = [&bonus, key, dot = BonusDot(index)] {
        const GuideQuestSystem& quests = GuideQuestSystem::Instance();
        bonus.ReceiveButton.SetInteractable(!quests.WasBonusRewardReceived(key));
        bonus.Check.SetActive(quests.WasBonusRewardReceived(key));
        bonus.Glow.SetActive(quests.CanGetBonusRewards(key));
        SetRedDot(dot, quests.CanGetBonusRewards(key));
    };
    Observe(_onBonusProgressChanged, refresh);
    refresh();
}

void GuideQuestPopupPresenter::SetupMissionCard(MissionCard& card, int index) {
    const int key = GetKey(index);
    const GuideQuestField& quest = PeekQuest(index);
    const auto& [item, count] = *quest.RewardItems.begin();

    card.SetTitle(quest.Name, quest.Completion());
    card.SetReward(item, count);
    // With the name NEWBIE, the dot of card 7 on day 3 is GQ_NEWBIE_CARD_7 under the parent
    // GQ_NEWBIE_DAY_03.
    CreateRedDot(card.ButtonReceive(), CardDot(key), fmt::format("GQ_{}_DAY_{:02}", _redDotName, quest.GroupOrder));
    OnClick(card.ButtonReceive(), [key, day = quest.GroupOrder] {
        if (RequireOpen(day)) GuideQuestSystem::Instance().TryClearMission(key);
    });
}

bool GuideQuestPopupPresenter::HasCard(int key) const {
    const int index = GetIndex(key);
    return index >= 0 && index < std::ssize(View().MissionCards());
}

void GuideQuestPopupPresenter::UpdateAll() {
    for (int i = 0; i < std::ssize(View().MissionCards()); ++i) UpdateCard(GetKey(i));
    UpdateBonusProgress();
}

void GuideQuestPopupPresenter::UpdateBonusProgress() {
    const int cleared = GuideQuestSystem::Instance().GetClearCount(_keys.Group);
    View().BonusProgressText.SetFormat(cleared);
    // 5 cleared of 20 cards give 0.25; the floor of 1 avoids dividing by zero on a page without
    // cards.
    View().BonusProgressSlider.SetValue(static_cast<float>(cleared) /
                                        static_cast<float>(std::max<std::size_t>(1, View().MissionCards().size())));
    _onBonusProgressChanged.Emit();
}

// Kills come by the dozen, and a hidden page needs only its dots.
void GuideQuestPopupPresenter::UpdateCard(int key) {
    IReadonlyCompletionChecker* checker = GuideQuestSystem::Instance().GetChecker(key);
    // No tracker means a claimed quest, whose dot goes dark; a count equal to the goal already
    // lights it.
    SetRedDot(CardDot(key), checker && checker->Value() >= checker->Goal());
    if (IsViewInSight()) {
        MissionCard& card = *View().MissionCards().at(GetIndex(key));
        card.ShowProgress(checker, Row<GuideQuestTable>(key).Completion(), /*showsSurplus=*/true);
    }
}

void GuideQuestPopupPresenter::AllReceiveButton_OnClicked() {
    // Without a chosen day nothing happens, not even the message; the test also has to precede the
    // dereference.
    if (_currentGroupOrder && RequireOpen(*_currentGroupOrder)) {
        GuideQuestSystem::Instance().TryClearMissions(_keys.Group, *_currentGroupOrder);
    }
}

std::string GuideQuestPopupPresenter::BonusDot(int index) const {
    return fmt::format("GQ_{}_BONUS_{}", _redDotName, index);
}

std::string GuideQuestPopupPresenter::CardDot(int key) const {
    return fmt::format("GQ_{}_CARD_{}", _redDotName, GetIndex(key));
}

}  // namespace lf
