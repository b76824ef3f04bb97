/*
 * Shows the hero's figures in a popup and runs the paid change of nickname. Name and level follow
 * their sources through subscriptions, while the final stats and bonuses are read afresh each time
 * the popup is shown. The rename flow asks for a name, confirms it, checks the balance around the
 * price question, and then hands the request to a separate task that charges on success.
 */
#include "ui/growth/status/character_status_detail_popup.h"

#include "contracts/application_utils.h"
#include "growth/inventory/inventory_system.h"
#include "growth/profile/player_info_system.h"
#include "growth/stats/stat_system.h"
#include "growth/stats/stats_extensions.h"

namespace lf {
namespace {

constexpr int RenamePrice = 500;

namespace texts {
constexpr int ConfirmName = 1100017;
constexpr int ConfirmPrice = 1100018;
constexpr int RenameFailed = 2000060;
}  // namespace texts

using enum EStats;
// clang-format off
constexpr EStats ListedBonuses[] = {
    ATK, HP, DEF, Penetration, Hit, Miss,
    ATKSpeed, MoveSpeed, ATKAdd, ATKAddBoss, ATKSkill,
    SkillCoolTime, GetGoldPer, GetEXPPer,
    ATKAddAccessorie, HPAddAccessorie, DEFAddAccessorie, DEFAdd, HPAdd,
    StageRewardBoxDropPer, StageSkillBoxDropPer, StageAccBoxDropPer,
    FinalDamageAdd, MobATKPer,
    CriPer, CriDmg, SuperCriPer, SuperCriDmg, Superx2CriPer, Superx2CriDmg,
    AltarATKAdd, AltarHPAdd, AltarCriDmg, AltarGetGoldPer, AltarGetEXPPer,
    SlateATKAdd, SlateHPAdd, SlateCriDmg, SlateDEFAdd,
};
// clang-format on

// A factor below 1 is a bonus on top of the plain damage.
BigWrapper Adjusted(const BigWrapper& factor) { return factor < 1 ? factor + 1 : factor; }

BaseItem& Diamonds() { return InventorySystem::Instance().GetItem(item_keys::Diamond); }

}  // namespace

void CharacterStatusDetailPopupPresenter::OnInitialize() {
    AddTo(SubscribeToText(PlayerInfoSystem::Instance().NickName(), View().NickName), this);
    AddTo(SubscribeToText(StatSystem::Instance().Level(), View().Level), this);
    // A new flow replaces one whose question was displaced by another dialog.
    OnClick(View().NickNameChangeButton, [this] { _renaming = ChangeNickname().Logged(); });
    // These figures are a snapshot: a stat that changes while the popup is open shows at the next
    // opening.
    OnShown([this] {
        ShowFinalStats();
        ShowBonuses();
    });
}

void CharacterStatusDetailPopupPresenter::ShowFinalStats() {
    const StatSystem& stats = StatSystem::Instance();
    // `damage` is a running product, so the order of the four lines matters. With damage 100, a
    // critical factor of 2.5 and a super critical factor of 0.5, they show 100, 250 and then 375,
    // because Adjusted turns 0.5 into 1.5.
    BigWrapper damage = stats.FinalDamage().Value();
    View().FinalDamage.SetStatValue(damage);
    View().FinalCriDamage.SetStatValue(damage *= Adjusted(stats.FinalCriDamagePer()));
    View().FinalSuperCriDamage.SetStatValue(damage *= Adjusted(stats.FinalSuperCriDamagePer()));
    View().FinalSuperx2CriDamage.SetStatValue(damage *= Adjusted(stats.FinalSuperx2CriDamagePer()));
    View().FinalHP.SetStatValue(stats.HP().Value());
    // A defence of 1 is none at all.
    View().FinalDEF.SetStatValue(stats.DEF().Value() >= 2 ? stats.DEF().Value() : BigWrapper(0));
}

void CharacterStatusDetailPopupPresenter::ShowBonuses() {
    // The cards come from a pool, so those of the last opening are given back before new ones are
    // taken.
    View().Bonuses.Clear();
    for (const EStats stat : ListedBonuses) {
        StatusCard& card = View().Bonuses.Take();
        // A stat without a bonus still gets its card, unlike on a StatsCard, where such lines are
        // hidden.
        const BigWrapper bonus =
            StatsExtensions::GetPercent(stat, StatSystem::Instance().GetStatValueWithOutBaseValue(stat));
        card.Text_Stat.SetLocalizeID(StatsExtensions::GetStatNameLocalizationKey(stat));
        card.Text_Value.SetLocalizeID(IsPlainAmount(stat) ? common_texts::Value : common_texts::Percent,
                                      bonus.ToUnitString());
    }
}

// Nothing is sent or charged until both questions are answered with OK; leaving at any earlier
// step just ends the flow.
Task<> CharacterStatusDetailPopupPresenter::ChangeNickname() {
    using ApplicationUtils::ShowMessage;
    const auto name = co_await View().NicknameInputter.WaitForInput();
    if (!name || !co_await ShowMessage(LthEntry::New(texts::ConfirmName, *name), EWindowType::OkNo)) co_return;
    if (!CanPayOrOfferShop()) co_return;
    if (!co_await ShowMessage(LthEntry::New(texts::ConfirmPrice, RenamePrice), EWindowType::OkNo)) co_return;
    // The balance is checked again because diamonds may have been spent while the price question
    // was open.
    if (!CanPayOrOfferShop()) co_return;

    // The request runs apart from _renaming, so a new click, which replaces that task, doesn't cut
    // it off between the rename and the payment.
    Run([name = *name]() -> Task<> {
        const auto failure = co_await PlayerInfoSystem::Instance().TryChangeNickName(name);
        // An empty result means success. The charge is capped at what is left: with 300 diamonds
        // remaining, 300 are taken instead of 500.
        if (!failure) {
            // Diamonds may have been spent while the backend answered.
            Diamonds().TryTake(std::min(Diamonds().Quantity().Value(), BigWrapper(RenamePrice)));
        } else if (*failure == NetError::Ugs::InvalidSession()) {
            // A lost session ends the game with a message; other failures only give a notice.
            // Neither costs diamonds.
            ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
        } else {
            ApplicationUtils::ShowNotice(texts::RenameFailed);
        }
    });
}

// More than a test: when the diamonds don't suffice, it also requests the payment recommendation,
// so call it only where that dialog may appear.
bool CharacterStatusDetailPopupPresenter::CanPayOrOfferShop() {
    if (Diamonds().Has(RenamePrice)) return true;
    // The callback may come after the popup is gone, so it holds a Ref and checks it before hiding
    // the view.
    dialog_events::OnRequestShow::RequestShowPaymentRecommendation([view = Ref(View())] {
        if (view) view->Hide();
    });
    return false;
}

}  // namespace lf
