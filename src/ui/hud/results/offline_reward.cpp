#include "ui/hud/results/offline_reward.h"

#include "app/localization/localization_manager.h"
#include "app/sound/sound_type.h"
#include "battle/stage/offline_reward_system.h"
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

void OfflineRewardPresenter::OnInitialize() {
    OfflineRewardSystem& offline = OfflineRewardSystem::Instance();
    offline.HideOfflineReward();
    Observe(View().OnHideEvent, [&offline] { offline.HideOfflineReward(); });
    Observe(offline.IsShowOfflineReward(), [this](bool isPaid) {
        if (isPaid) Show();
    });
}

void OfflineRewardPresenter::Show() {
    const OfflineRewardSystem& offline = OfflineRewardSystem::Instance();
    View().OfflineTime.SetFormat(DescribeSpan(offline.LastOfflineTime()));
    View().OfflineMaxTime.SetFormat(DescribeSpan(OfflineRewardSystem::MaxOfflineTime));
    View().Rewards.Show(offline.LastReward());
    View().Show();
    SoundTypeUtils::TryPlay(ESoundType::Reward);
}

}  // namespace lf
