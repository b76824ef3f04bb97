#include "ui/hud/results/offline_reward.h"

#include "app/localization/localization_manager.h"
#include "app/sound/sound_type.h"
#include "battle/stage/offline_reward_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "foundation/sequences.h"
#include "ui/hud/hud_texts.h"

namespace lf {
namespace {

// The parts that are not 0, in the player's language.
std::string DescribeSpan(TimeSpan span) {
    using namespace std::chrono;
    constexpr std::pair<TimeSpan, int> Units[] = {{days(1), hud_texts::Days},
                                                  {hours(1), hud_texts::Hours},
                                                  {minutes(1), hud_texts::Minutes},
                                                  {seconds(1), hud_texts::Seconds}};
    std::string text;
    for (const auto& [unit, word] : Units) {
        if (const auto count = span / unit; count != 0) text += ToText(count) + LocalizationManager::Localize(word);
        span %= unit;
    }
    // Some languages follow each unit with a space.
    if (text.ends_with(' ')) text.pop_back();
    return text;
}

}  // namespace

// In the player's language: the unit words of the shared time text are Korean in every language.
void OfflineRewardView::SetOfflineTime(TimeSpan span) { _offlineTime.SetFormat(DescribeSpan(span)); }

void OfflineRewardView::SetMaxOfflineTime(TimeSpan span) { _offlineMaxTime.SetFormat(DescribeSpan(span)); }

void OfflineRewardView::CreateSlots(int count) {
    _slots.DestroyAllAndReserveInSpareTime(count);
    _currnetSlotIndex = 0;
}

void OfflineRewardView::ShowItems(const ItemCounts& rewards) {
    for (int index = 0; index < _currnetSlotIndex; ++index) _slots[index].Hide();
    int shown = 0;
    for (const auto& [index, reward] : EnumerableUtils::IterateWithIndex(rewards)) {
        if (index == _slots.Capacity()) break;
        DrawingItemSlot& slot = _slots.GetOrMake(index);
        slot.Configure(reward.first, reward.second);
        slot.Show();
        shown = index + 1;
    }
    _currnetSlotIndex = shown;
}

void OfflineRewardPresenter::OnInitialize() {
    View().CreateSlots(OfflineRewardView::SlotCount);
    View().SetMaxOfflineTime(OfflineRewardSystem::MaxOfflineTime);
    // Its unit words are the player's language, so they follow a change of language.
    Observe(LocalizationManager::LocalizationChanged(),
            [this] { View().SetMaxOfflineTime(OfflineRewardSystem::MaxOfflineTime); });
    OfflineRewardSystem& offline = OfflineRewardSystem::Instance();
    offline.HideOfflineReward();
    Observe(View().OnHideEvent, [&offline] { offline.HideOfflineReward(); });
    Observe(offline.IsShowOfflineReward(), [this](bool isPaid) {
        if (isPaid) Show();
    });
}

void OfflineRewardPresenter::Show() {
    const OfflineRewardSystem& offline = OfflineRewardSystem::Instance();
    View().SetOfflineTime(offline.LastOfflineTime());
    // An item that the tables no longer know would have no picture, so it is left out with the empty ones.
    ItemCounts rewards;
    for (const auto& [key, count] : offline.LastReward()) {
        if (key != 0 && count != 0 && FindRow<ItemDataTable>(key)) rewards.emplace_back(key, count);
    }
    View().ShowItems(rewards);
    View().Show();
    SoundTypeUtils::TryPlay(ESoundType::Reward);
}

}  // namespace lf
