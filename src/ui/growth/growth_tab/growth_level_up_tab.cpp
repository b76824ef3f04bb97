/*
 * Runs the player's level and the stats bought with stat points. Initialization creates a card for
 * each stat and subscribes to levels, locks, points and EXP; from then on these observers repaint
 * the page, so the click handlers only check and send requests. A card's place in the list fixes
 * both its stat, through ToStats, and the name of its red dot. Work that must see a finished
 * change or a rendered label waits one frame.
 */
#include "ui/growth/growth_tab/growth_level_up_tab.h"

#include <fmt/format.h>

#include "app/localization/localization_manager.h"
#include "app/sound/sound_type.h"
#include "contracts/application_utils.h"
#include "contracts/dialog_events.h"
#include "contracts/item_keys.h"
#include "contracts/system_message.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/levelup_stat_system.h"
#include "growth/stats/stat_system.h"
#include "ui/framework/display/common_texts.h"

namespace lf {
namespace {

constexpr int ResetQuestionText = 1100015;
constexpr int NotEnoughPointsText = 1100016;
constexpr char PageRedDot[] = "GROWTH_LEVEL";
constexpr char LevelUpRedDot[] = "GROWTH_LEVEL_UP";

LevelupStatSystem& PointStats() { return LevelupStatSystem::Instance(); }

// Places count from 0 and names from 1: the first card has "GROWTH_LEVEL_STAT_01".
std::string RedDotOf(int index) { return fmt::format("GROWTH_LEVEL_STAT_{:02}", index + 1); }

const Reactive<BigWrapper>& Exp() { return InventorySystem::Instance().GetItem(item_keys::Exp).Quantity(); }

// Every maximum is a round number, so "Lv.300 " becomes "Lv.300(MAX) ", with MAX in the player's language.
void MarkAsMax(LocalizationTextHelper& title) {
    const std::string mark = fmt::format("({})", LocalizationManager::Localize(common_texts::Max));
    std::string text = title.Text();
    // The mark goes between the zero and the space, so a marked spot no longer matches and a
    // second pass adds nothing. Each "0 " in the title is marked, whatever number it ends, so the
    // wording of the title matters here.
    for (auto at = text.find("0 "); at != std::string::npos; at = text.find("0 ", at + 1)) text.insert(at + 1, mark);
    title.SetText(text);
}

void UpdateUIWithCard(GrowthLevelUpCard& card) {
    const EStats stat = card.Stat();
    const int level = PointStats().GetStatLevel(stat);
    card.ShowLevel(level, PointStats().GetStatMaxLevel(stat), PointStats().GetStatValueForUI(stat));
    // At level 0 there are no points to take back.
    card.ResetButton.SetInteractable(level > 0);
    // Comes last because it edits the finished title, which ShowLevel writes anew.
    if (PointStats().IsMaxLevel(stat)) MarkAsMax(card.Title);
}

void AskToReset(EStats stat) {
    using dialog_events::OnRequestShow;
    // Asked before the question is shown, so a player who cannot reset gets the payment dialog
    // instead. The reset itself waits for OK.
    if (!PointStats().IsCanResetLevel(stat)) return OnRequestShow::RequestShowPaymentRecommendation();
    TriggerEvent(OnRequestShow{
        .Type = EWindowType::OkNo,
        .Description = LthEntry::New(ResetQuestionText, StatSystem::Instance().LevelUp_StatPoint_Reset_Need_Cash()),
        .OnOk = [stat] { PointStats().ResetLevel(stat); },
    });
}

}  // namespace

EStats GrowthLevelUpTabPresenter::ToStats(int index) {
    using enum EStats;
    // The order decides which card shows which stat. It has to cover as many stats as the system
    // holds, or initialization throws at the first card beyond it.
    constexpr EStats Stats[]{ATK, HP,     DEF,         ATKSpeed,      MoveSpeed,    Penetration,
                             Hit, CriDmg, SuperCriPer, Superx2CriPer, Superx2CriDmg};
    if (index < 0 || index >= std::ssize(Stats)) throw std::out_of_range(fmt::format("index: {}", index));
    return Stats[index];
}

void GrowthLevelUpTabPresenter::OnInitialize() {
    // Counts places instead of walking the container, so that the order comes from ToStats alone.
    for (int index = 0; index < static_cast<int>(PointStats().LevelUpStats().size()); ++index) {
        GrowthLevelUpCard& card = View().Cards.Take();
        const EStats stat = ToStats(index);
        // SetupCard reads the stat back from the card, so it must be set by then.
        card.SetStat(stat, PointStats().LevelUpStats().at(stat).Peek().Name);
        SetupCard(card, index);
    }

    const StatSystem& stats = StatSystem::Instance();
    AddTo(SubscribeToText(stats.Level(), View().LevelText), this);
    AddTo(SubscribeToText(stats.StatPoint(), View().StatPointText), this);
    // The bar is a ratio of two values, so a change of either one repaints it.
    Observe(Exp(), [this] { UpdateUIWithExp(); });
    Observe(stats.NextExp(), [this] { UpdateUIWithExp(); });
    OnClick(View().LevelUpButton, [this] { PlayerLevelUp(); });
    // A label renders itself anew when it is shown, which drops the mark of the maximum.
    OnShown([this] {
        // The view is passed as an argument, not captured: captures die with this temporary
        // lambda, while the coroutine keeps its parameters across the wait.
        Run([](GrowthLevelUpTabView& view) -> Task<> {
            co_await NextFrame();
            for (GrowthLevelUpCard* card : view.Cards.Shown()) UpdateUIWithCard(*card);
        }(View()));
    });
}

void GrowthLevelUpTabPresenter::SetupCard(GrowthLevelUpCard& card, int index) {
    const EStats stat = card.Stat();
    const LevelUpStat& levelUpStat = PointStats().LevelUpStats().at(stat);
    const LockChecker& lock = levelUpStat.GetLockChecker();
    const Reactive<BigWrapper>& points = StatSystem::Instance().StatPoint();

    // The handlers hold the card by reference, so it must live as long as they do; the reset needs
    // only the stat and copies it.
    OnLongPress(card.UpButton, [this, &card] { TryLevelUp(card); });
    OnClick(card.ResetButton, [stat] { AskToReset(stat); });
    Observe(levelUpStat.Level(), [&card] { UpdateUIWithCard(card); });
    if (lock.Type() != ELockType::None) card.LockText.Apply(lock.GetLockMessage());
    Observe(lock.IsLocked(), [&card](bool isLocked) { card.LockBox.SetActive(isLocked); });

    card.CreateRedDot(RedDotOf(index), PageRedDot);
    // One change can move points, lock and level one after another. A frame later the dot is
    // judged by the outcome, not by a state halfway.
    const auto updateRedDot = [this, index] { Run(UpdateStatLevelUpRedDotNextFrame(index)); };
    Observe(lock.IsLocked(), updateRedDot);
    Observe(points, updateRedDot);
}

void GrowthLevelUpTabPresenter::UpdateStatLevelUpRedDot(int index) const {
    const EStats stat = ToStats(index);
    const bool isLocked = PointStats().GetLockChecker(stat).IsLocked().Value();
    // One point is enough to light the dot, whatever amount is chosen in the toggle group.
    SetRedDot(RedDotOf(index),
              StatSystem::Instance().StatPoint().Value() > 0 && !isLocked && !PointStats().IsMaxLevel(stat));
}

Task<> GrowthLevelUpTabPresenter::UpdateStatLevelUpRedDotNextFrame(int index) const {
    co_await NextFrame();
    UpdateStatLevelUpRedDot(index);
}

void GrowthLevelUpTabPresenter::UpdateUIWithExp() const {
    const StatSystem& stats = StatSystem::Instance();
    // Capped at 1, as EXP can pile up beyond the need: 150 of 100 shows a full bar and 100, while
    // 45 of 60 gives 0.75 and 75.
    const BigWrapper ratio = std::min(Exp().Value() / stats.NextExp().Value(), BigWrapper(1));
    View().ExpRatioSlider.SetValue(ratio.ToF32());
    View().ExpRatioText.SetFormat((ratio * 100).ToI32());
    View().LevelUpButton.SetInteractable(stats.CanLevelUp());
    SetRedDot(LevelUpRedDot, ratio >= 1);
}

void GrowthLevelUpTabPresenter::PlayerLevelUp() const {
    // A refused level-up ends without effect or sound. After a successful one the observers
    // repaint the numbers.
    if (!StatSystem::Instance().LevelUp()) return;
    View().LevelUpEffect.Play();
    SoundTypeUtils::TryPlay(ESoundType::LevelUp);
}

void GrowthLevelUpTabPresenter::TryLevelUp(GrowthLevelUpCard& card) const {
    // The maximum is tested first, so a finished stat says so even when the points are short as
    // well.
    if (PointStats().IsMaxLevel(card.Stat())) {
        TriggerEvent(OnRequestShowMessage{system_messages::MaxLevel});
        card.FlashEffect.Stop();
        return;
    }
    const auto levelType = ChosenLevelType(View().UpAmountToggleGroup);
    // With no amount chosen there is nothing to spend, and the press is ignored without a message.
    if (!levelType) return;
    const int amount = ToInt(*levelType);
    // All or nothing: with 7 points and an amount of 10 nothing is spent, rather than the 7 that
    // are there.
    if (StatSystem::Instance().StatPoint().Value() < amount) {
        ApplicationUtils::ShowNotice(NotEnoughPointsText);
        return;
    }
    // The effect plays before the request goes out, so every refusal has to come above this line.
    card.Celebrate();
    TriggerEvent(LevelupStatSystem::OnRequestLevelUpStatLevelUp{card.Stat(), amount, amount});
}

}  // namespace lf
