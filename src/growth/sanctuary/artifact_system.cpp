/*
 * Runs the artifacts from requests raised as events: draws add copies, and an attempt uses one up
 * for a chance at a level. Awake builds the items, the load restores them, and once it has
 * completed their stats are bound to the stat system. The items save themselves, so the methods
 * here just change them and then raise the events that tell of it.
 */
#include "growth/sanctuary/artifact_system.h"

#include "contracts/inventory_events.h"
#include "contracts/item_keys.h"
#include "contracts/save_events.h"
#include "data/tables/database_manager.h"
#include "engine/core/log.h"
#include "growth/chance.h"

namespace lf {

void ArtifactSystem::Awake() {
    // Each item keeps a reference to its row, so the rows must stay in place for as long as the
    // items live.
    for (const auto& [key, row] : Table<ArtifactDataTable>().Fields) _artifactItems.try_emplace(key, row);
}

void ArtifactSystem::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen(this, &ArtifactSystem::AddCopies);
    scope.Listen(this, &ArtifactSystem::AttemptLevelUp);
    scope.Listen<save_events::OnLoaded>([this] {
        for (auto& [key, artifact] : _artifactItems) artifact.RestoreState();
    });
    scope.Listen<save_events::OnLoadCompleted>([this] { ObserveStat(); });
}

std::vector<ArtifactItem*> ArtifactSystem::ArtifactItemList() {
    std::vector<ArtifactItem*> artifacts;
    for (auto& [key, artifact] : _artifactItems) artifacts.push_back(&artifact);
    return artifacts;
}

bool ArtifactSystem::IsMaxLevel(int key) const {
    const ArtifactItem* artifact = _artifactItems.Find(key);
    return artifact && artifact->IsMaxLevel();
}

bool ArtifactSystem::HasQuantity(int key) const {
    const ArtifactItem* artifact = _artifactItems.Find(key);
    return artifact && artifact->Quantity().Value() > 0;
}

float ArtifactSystem::GetLevelUpPercent(int key) const {
    const ArtifactItem* artifact = _artifactItems.Find(key);
    const auto& chances = Table<ArtifactLevelUpPerDataTable>().Fields;
    if (!artifact || artifact->IsMaxLevel() || chances.empty()) return -1;
    // Chances are keyed by the level aimed at: level 4 reads row 5. A level without a row uses the
    // last one.
    const auto* chance = chances.Find(artifact->Level().Value().ToI32() + 1);
    return static_cast<float>((chance ? *chance : chances.back().second).Percent) / Million;
}

bool ArtifactSystem::Draw(int key) const { return RollPerMillion(GetLevelUpPercent(key) * Million); }

BigWrapper ArtifactSystem::SellSurplus(int key) {
    if (!IsMaxLevel(key) || !HasQuantity(key)) return 0;
    ArtifactItem& artifact = _artifactItems.at(key);
    // Worked out before the copies are cleared, as it depends on their number: 4 copies at a
    // SellCash of 50 pay 200.
    const BigWrapper diamonds = artifact.SurplusValue();
    TriggerEvent(inventory_events::OnRequestAddItem{item_keys::Diamond, diamonds, "artifactSell"});
    artifact.SetQuantity(0);
    TriggerEvent(OnUpdatedArtifact{key});
    return diamonds;
}

void ArtifactSystem::ObserveStat() {
    for (const auto& [key, artifact] : _artifactItems) Life().Add(artifact.SendModifierTo(artifact.StatType()));
    TriggerEvent(stat_events::OnUpdateStat{});
}

void ArtifactSystem::AddCopies(const OnRequestAddArtifactItem& request) {
    for (const auto& [key, count] : request.DrawingItems) {
        if (ArtifactItem* artifact = GetArtifact(key)) {
            // Only whole copies count: 2.7 adds 2.
            artifact->SetQuantity(artifact->Quantity().Value() + count.Floor());
            TriggerEvent(OnUpdatedArtifact{key});
        } else {
            Log::Warning(fmt::format("No ArtifactItems {}", key));
        }
    }
}

void ArtifactSystem::AttemptLevelUp(const OnRequestLevelUpArtifactItem& request) {
    ArtifactItem& artifact = _artifactItems.at(request.ID);
    if (artifact.IsMaxLevel() || !HasQuantity(request.ID)) return;

    // Rolled before the level changes, since the chance depends on it. The copy is spent either
    // way, and only a success changes a stat.
    const bool isSuccess = Draw(request.ID);
    artifact.SetQuantity(artifact.Quantity().Value() - 1);
    if (isSuccess) artifact.LevelUpItem();
    TriggerEvent(OnLevelupArtifact{request.ID, isSuccess});
    TriggerEvent(OnUpdatedArtifact{request.ID});
    if (isSuccess) TriggerEvent(stat_events::OnUpdateStat{});
}

}  // namespace lf
