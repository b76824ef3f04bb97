/*
 * Runs the popup in which each card pages through the levels of one dungeon kind. Showing the
 * popup picks a level for every card, and the arrows move SelectedKey, from which UpdateUI redraws
 * the card. Progress decides which level can be entered or swept, while the ticket count is
 * observed separately and refreshes the sweep button by itself. Entering and sweeping leave as
 * events for others to carry out.
 */
#include "ui/hud/dungeons/dungeon_enter_popup.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "battle/dungeon/dungeon_reward_system.h"
#include "contracts/dialog_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "foundation/sequences.h"
#include "growth/inventory/inventory_system.h"
#include "ui/hud/dungeons/dungeon_sweep_popup.h"
#include "ui/hud/hud_texts.h"

namespace lf {
namespace {

constexpr std::string_view DungeonListDot = "DUNGEON_LIST";

const std::vector<int>& LevelsOf(EDungeonType type) { return Table<DungeonDataTable>().KeysOfDungeonType.at(type); }

bool IsCleared(int key) { return DungeonRewardSystem::Instance().IsClearedDungeon(key); }

const BaseItem& TicketOf(EDungeonType type) { return InventorySystem::Instance().GetItem(GetSweepItemKey(type)); }

// The button names the level that it sweeps, which is not always the one shown.
void UpdateSweepButton(DungeonEnterCard& card) {
    const std::optional<int> swept = DungeonEnterPopupPresenter::GetSwepableDungeonKey(card.Type);
    // A sweep needs both a cleared level and at least one ticket.
    card.SweepButton.SetInteractable(swept && TicketOf(card.Type).Quantity().Value() > 0);
    if (swept) {
        card.SweepLabel.SetLocalizeID(hud_texts::SweepLevel, Row<DungeonRewardDataTable>(*swept).Chapter);
    } else {
        card.SweepLabel.SetLocalizeID(hud_texts::Sweep);
    }
}

// The rewards that take a slot, as the slots draw them.
template <class Rewards>
DungeonEnterCard::PictureCounts PicturesOf(const Rewards& rewards) {
    DungeonEnterCard::PictureCounts pictures;
    for (const auto& [key, count] : RewardSlots::Fitting(rewards)) pictures.emplace_back(ItemPicture::Of(key), count);
    return pictures;
}

// Both buttons go dead before the event is raised, so a second tap can neither start another run
// nor open a sweep. The next UpdateUI of the card sets them again.
void Enter(DungeonEnterCard& card) {
    card.EnterButton.SetInteractable(false);
    card.SweepButton.SetInteractable(false);
    TriggerEvent(dungeon_events::OnRequestStartDungeon{card.SelectedKey, card.AutoEnterToggle.IsOn()});
}

}  // namespace

// Here shown is one past the last filled slot, and so the first one to hide. With 7 rewards and a
// capacity of 5 the loop stops at index 5 and nothing is left to hide; with no rewards every slot
// is hidden from 0 on.
void DungeonEnterCard::FillSlots(RewardSlots& slots, const PictureCounts& rewards) {
    int shown = 0;
    for (const auto& [index, reward] : EnumerableUtils::IterateWithIndex(rewards)) {
        if (index == slots.Capacity()) break;
        const auto& [picture, count] = reward;
        slots.ShowSlot(index).Configure(picture, count);
        shown = index + 1;
    }
    slots.HideFrom(shown);
}

void DungeonEnterPopupView::ShowKind(EDungeonType type) {
    Show();
    const auto card = std::ranges::find(Cards, type, &DungeonEnterCard::Type);
    // The card's position doubles as the index of its tab, so both lists must keep the same order.
    // A kind without a card still opens the popup, on whichever tab was on.
    if (card != Cards.end()) Tabs.at(card - Cards.begin())->SetIsOn(true);
}

// Levels are searched in table order: with levels 11, 12 and 13, of which 11 and 12 are cleared,
// this gives 13. Once all are cleared there is none, and the caller must choose a level itself.
std::optional<int> DungeonEnterPopupPresenter::GetEnterableDungeonKey(EDungeonType type) {
    const auto found = std::ranges::find_if_not(LevelsOf(type), IsCleared);
    return found == LevelsOf(type).end() ? std::nullopt : std::optional(*found);
}

// Takes the level just before the first uncleared one: with 11 and 12 of 11 to 13 cleared, that is
// 12. With all cleared the search ends past the list, and the step back lands on the last level.
// With the first level uncleared there is nothing to step back to, hence the empty result.
std::optional<int> DungeonEnterPopupPresenter::GetSwepableDungeonKey(EDungeonType type) {
    const auto found = std::ranges::find_if_not(LevelsOf(type), IsCleared);
    return found == LevelsOf(type).begin() ? std::nullopt : std::optional(*std::prev(found));
}

void DungeonEnterPopupPresenter::OnInitialize() {
    for (auto [index, card] : EnumerableUtils::IterateWithIndex(View().Cards)) SetupDungeonCard(*card, index);
    OnShown([this] {
        for (DungeonEnterCard* card : View().Cards) {
            // A kind that is cleared throughout opens on its last level. The selection must be
            // made before UpdateUI, which reads everything from SelectedKey.
            SetStage(*card, GetEnterableDungeonKey(card->Type).value_or(LevelsOf(card->Type).back()));
        }
        for (DungeonEnterCard* card : View().Cards) UpdateUI(*card);
    });
    // This may show the popup at once, so it comes after the OnShown handler that fills the cards.
    ReopenAfterRun();
}

// The handlers keep a reference to the card, so it has to live as long as they do.
void DungeonEnterPopupPresenter::SetupDungeonCard(DungeonEnterCard& card, int index) {
    OnClick(card.EnterButton, [&card] { Enter(card); });
    OnClick(card.LeftButton, [&card] { Turn(card, false); });
    OnClick(card.RightButton, [&card] { Turn(card, true); });
    OnClick(card.BuyTicketButton, [this] { View().Hide(); });
    OnClick(card.SweepButton, [&card] { SweepButton_OnClicked(card); });
    OnClick(card.EquipSkillButton,
            [] { TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New(hud_texts::DungeonSkills)}); });
    FollowTickets(card, index);
}

void DungeonEnterPopupPresenter::UpdateUI(DungeonEnterCard& card) {
    const int key = card.SelectedKey;
    const auto& dungeon = Row<DungeonDataTable>(key);
    const auto& reward = Row<DungeonRewardDataTable>(key);
    const bool isFirst = key == LevelsOf(card.Type).front();

    card.Guide.SetLocalizeID(dungeon.DungeonGuide);
    card.StageNumber.SetFormat(reward.Chapter);
    card.ClearedMark.SetActive(IsCleared(key));
    card.Advised.Show({dungeon.Penetration, dungeon.Hit});
    card.SetRewardSlot(PicturesOf(reward.RewardItems));
    card.SetSweepSlot(PicturesOf(reward.SweepRewardItems));
    card.LeftButton.SetInteractable(!isFirst);
    card.RightButton.SetInteractable(key != LevelsOf(card.Type).back());
    // Only an uncleared level can be entered, and only if it is the first or the one before it is
    // cleared. The test with key - 1 relies on the keys of a kind being consecutive: 13 opens once
    // 12 is cleared.
    card.EnterButton.SetInteractable(!IsCleared(key) && (isFirst || IsCleared(key - 1)));
    UpdateSweepButton(card);
}

// A key that is no level of any dungeon changes nothing.
void DungeonEnterPopupPresenter::Turn(DungeonEnterCard& card, bool isNext) {
    const int key = card.SelectedKey + (isNext ? 1 : -1);
    // The lookup asks only whether the row exists, not whether it is of the card's kind. What
    // keeps a card within its kind is UpdateUI, which disables the arrows at the first and last
    // level.
    if (!FindRow<DungeonDataTable>(key)) return;
    SetStage(card, key);
    UpdateUI(card);
}

void DungeonEnterPopupPresenter::SweepButton_OnClicked(DungeonEnterCard& card) {
    if (const auto key = GetSwepableDungeonKey(card.Type)) {
        TriggerEvent(DungeonSweepRewardPopupPresenter::OnRequestShow{*key});
    }
}

// A sweep changes nothing but the tickets, so this also keeps the card right after one.
void DungeonEnterPopupPresenter::FollowTickets(DungeonEnterCard& card, int index) {
    // The index is padded to two digits, so card 3 gets DUNGEON_LIST_TAB_03. The sweep dot hangs
    // under the tab's dot, and that one under the list's.
    const std::string tabDot = fmt::format("DUNGEON_LIST_TAB_{:02}", index);
    const std::string sweepDot = fmt::format("DUNGEON_LIST_SWEEP_{:02}", index);
    CreateRedDot(*View().Tabs.at(index), tabDot, DungeonListDot);
    CreateRedDot(card.SweepButton, sweepDot, tabDot);

    const BaseItem& ticket = TicketOf(card.Type);
    card.TicketIcon.SetPicture(ticket.Icon());
    Observe(ticket.Quantity(), [&card, sweepDot](const BigWrapper& count) {
        card.TicketCount.SetText(count.ToString());
        SetRedDot(sweepDot, count > 0);
        UpdateSweepButton(card);
    });
}

void DungeonEnterPopupPresenter::ReopenAfterRun() {
    const auto* lastRun = FindRow<DungeonDataTable>(DungeonRewardSystem::StartDungeonID());
    // No row means that there is no run to come back from; an Upgrade run does not reopen the
    // popup either.
    if (lastRun && lastRun->Type != EDungeonType::Upgrade) View().ShowKind(lastRun->Type);
}

}  // namespace lf
