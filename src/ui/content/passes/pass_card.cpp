#include "ui/content/passes/pass_card.h"

#include "content/completion/goal_title.h"
#include "content/passes/pass_system.h"
#include "data/tables/database_manager.h"

namespace lf {
namespace {

constexpr Motion Blink{
    .From = 1, .To = 0.6f, .Duration = 0.4f, .Ease = EEase::InOutQuad, .Loops = Motion::Forever, .Yoyo = true};

}  // namespace

void PassReward::Set(std::pair<int, int> reward, EState state) {
    _slot.Configure(reward.first, reward.second);
    _check.SetActive(state == EState::Claimed);
    _curtain.SetActive(state == EState::Locked);
    _glow.SetActive(state == EState::Claimable);

    _blink.Cancel();
    _icon.SetTint(Colors::White);
    if (state == EState::Claimable) _blink.Play(Blink, [this](float grey) { _icon.SetTint({grey, grey, grey, 1}); });
}

void PassCard::SetStep(int key) {
    using enum PassReward::EState;
    const PassSystem& passes = PassSystem::Instance();
    const PassDataField& row = Row<PassDataTable>(key);
    const EPremiumInfo premium = passes.PremiumInfos().At(key);
    const auto unclaimed = [](bool canClaim) { return canClaim ? Claimable : Waiting; };

    _titleText.Apply(GoalTitle(row.MissionName, row.Completion()));
    Free.Set(row.RewardForFree, passes.GetChecker(key) ? unclaimed(passes.CanClearFree(key)) : Claimed);
    if (HasFlag(premium, EPremiumInfo::Bought)) {
        Paid.Set(row.RewardForPaid,
                 HasFlag(premium, EPremiumInfo::Got) ? Claimed : unclaimed(passes.CanClearPremium(key)));
    } else {
        Paid.Set(row.RewardForPaid, Locked);
    }
    RectOf(*this).SetProperty("highlighted", passes.CanClearMission(key));
}

}  // namespace lf
