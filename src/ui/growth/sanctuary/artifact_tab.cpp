/*
 * Keeps one card per artifact, whose buttons ask the artifact system for a level attempt or a
 * sale. Results come back as events: an updated artifact redraws its card, and a finished attempt
 * plays the success or failure effect. The red dots take a separate path: they follow the quantity
 * and level of each artifact and do not ask whether the page is in sight. Cards are redrawn only
 * in sight, and all together when the page is shown.
 */
#include "ui/growth/sanctuary/artifact_tab.h"

#include <fmt/format.h>

#include "app/sound/sound_type.h"
#include "contracts/application_utils.h"
#include "contracts/item_keys.h"
#include "contracts/reward_events.h"
#include "foundation/enumerable_utils.h"
#include "growth/sanctuary/artifact_system.h"
#include "ui/growth/items/item_notices.h"

namespace lf {

namespace {

constexpr char PageRedDot[] = "SANCTUARY_ARTIFACT";
constexpr float SalePopupSeconds = 3;

// The key is padded to two digits, so 7 ends in 07 and 12 in 12. Creating a dot and setting it
// both go through these helpers, which keeps the names equal.
std::string UpgradeRedDot(int key) { return fmt::format("SANCTUARY_ARTIFACT_ITEM_UPGRADE_{:02}", key); }
std::string RecycleRedDot(int key) { return fmt::format("SANCTUARY_ARTIFACT_ITEM_RECYCLE_{:02}", key); }

ArtifactSystem& Artifacts() { return ArtifactSystem::Instance(); }

// A copy lights one dot at most: below the last level it is good for an attempt, at the last level
// it is surplus to sell.
void RefreshRedDots(int key) {
    const bool hasCopies = Artifacts().HasQuantity(key);
    const bool isMax = Artifacts().IsMaxLevel(key);
    SetRedDot(UpgradeRedDot(key), hasCopies && !isMax);
    SetRedDot(RecycleRedDot(key), hasCopies && isMax);
}

void AttemptLevelUp(int key) {
    // Checked before the level, so an artifact at its last level with no copies gets the notice
    // about materials.
    if (!Artifacts().HasQuantity(key)) return ApplicationUtils::ShowNotice(item_notices::NotEnoughMaterials);
    if (Artifacts().IsMaxLevel(key)) return ApplicationUtils::ShowNotice(item_notices::MaxLevel);
    TriggerEvent(ArtifactSystem::OnRequestLevelUpArtifactItem{key});
}

void SellSurplus(int key) {
    const BigWrapper diamonds = Artifacts().SellSurplus(key);
    // The sale is over by now and the popup only reports it; with nothing earned there is nothing
    // to report.
    if (diamonds <= 0) return;
    TriggerEvent(reward_events::OnRequestShowWithTimer(LthEntry::New(reward_events::RewardTitle), SalePopupSeconds,
                                                       item_keys::Diamond, diamonds));
}

}  // namespace

void ArtifactCard::ShowArtifact(const ArtifactItem& artifact, float levelUpChance) {
    const ArtifactDataField& row = artifact.Peek();
    const BigWrapper& copies = artifact.Quantity().Value();
    const bool isMax = artifact.IsMaxLevel();
    // A first copy counts as owning the artifact while its level is still 0, and a level above 0
    // counts when the copies are used up.
    const bool isOwned = copies > 0 || artifact.Level().Value() > 0;

    _gradeFrame.SetTint(GradeUtils::GetColor(row.Grade));
    _icon.SetPicture(row.Icon);
    RectOf(*this).SetProperty("owned", isOwned);
    _textTitle.SetLocalizeID(row.Name, artifact.Level().Value());
    _textNowLevel.SetLocalizeID(row.Des, artifact.GetStatValueForUI());
    _textNextLevel.SetLocalizeID(row.Des, artifact.GetNextStatValueForUI());
    // The chance is a fraction: 0.25 is shown as 25.0.
    _textPer.SetFormat(fmt::format("{:.1f}", levelUpChance * 100));
    LevelUpButton.SetupCost(copies, BigWrapper(1));
    RecycleButton.SetupCost(item_keys::Diamond,
                            LthEntry::New(common_texts::Plus, artifact.SurplusValue().ToUnitString()));

    // The flags split into four cases. At the last level, 0 copies show the max text and 2 copies
    // the recycle button. Below it, an artifact not owned shows only the text saying so, and an
    // owned one shows the chance and the level-up button.
    _textMax.Object().SetActive(isMax && copies <= 0);
    RecycleButton.Object().SetActive(isMax && copies > 0);
    _textNextLevel.Object().SetActive(!isMax);
    _textNotHave.Object().SetActive(!isMax && !isOwned);
    _textPer.Object().SetActive(!isMax && isOwned);
    LevelUpButton.Object().SetActive(!isMax && isOwned);
}

// The opposite effect is stopped, so that a success soon after a failure does not play over it.
void ArtifactCard::PlayResult(bool isSuccess) {
    (isSuccess ? _successPlayer : _failedPlayer).Play();
    (isSuccess ? _failedPlayer : _successPlayer).Stop();
    SoundTypeUtils::TryPlay(isSuccess ? ESoundType::Success : ESoundType::Fail);
}

void SanctuaryArtifactTapPresenter::OnInitialize() {
    for (const ArtifactItem* artifact : Artifacts().ArtifactItemList()) {
        // The map keeps the address of the pooled card, so cards must stay where they are in
        // memory. Keys must be distinct, since a card is taken before try_emplace looks at the
        // key.
        _cardByKey.try_emplace(artifact->Key(), &View().ArtifactCards.Take());
    }
    EnumerableUtils::ForEach(_cardByKey, [this](int key, ArtifactCard* card) { SetupCard(key, *card); });

    OnShown([this] { EnumerableUtils::ForEach(_cardByKey, [this](int key, ArtifactCard*) { RefreshCard(key); }); });
    Listen<ArtifactSystem::OnUpdatedArtifact>([this](const auto& event) { RefreshCard(event.Key); });
    Listen<ArtifactSystem::OnLevelupArtifact>(
        [this](const auto& event) { _cardByKey.at(event.Key)->PlayResult(event.IsLevelUped); });
}

void SanctuaryArtifactTapPresenter::SetupCard(int key, ArtifactCard& card) {
    const ArtifactItem& artifact = *Artifacts().GetArtifact(key);
    card.Object().SetName(fmt::format("Artifact_{}", key));
    // An attempt is paid with a copy of the artifact itself, hence its own icon. It is set once
    // here, so ShowArtifact leaves it alone.
    Element<Image>(card.LevelUpButton, "Price/Image").SetPicture(artifact.Icon());

    OnLongPress(card.LevelUpButton, [key] { AttemptLevelUp(key); });
    OnClick(card.RecycleButton, [key] { SellSurplus(key); });

    CreateRedDot(card.LevelUpButton, UpgradeRedDot(key), PageRedDot);
    CreateRedDot(card.RecycleButton, RecycleRedDot(key), PageRedDot);
    Observe(artifact.Quantity(), [key] { RefreshRedDots(key); });
    // The last level is reached after its copy has been taken.
    Observe(artifact.Level(), [key] { RefreshRedDots(key); });
}

void SanctuaryArtifactTapPresenter::RefreshCard(int key) const {
    // An update out of sight is dropped rather than put off, because the OnShown handler redraws
    // every card anyway.
    if (!IsViewInSight()) return;
    _cardByKey.at(key)->ShowArtifact(*Artifacts().GetArtifact(key), Artifacts().GetLevelUpPercent(key));
}

}  // namespace lf
