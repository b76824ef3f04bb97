/*
 * Stores and restores one artifact under its own save key, and sends its stat again whenever the
 * level is set.
 */
#include "growth/sanctuary/artifact_item.h"

#include "contracts/item_config.h"
#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "engine/core/log.h"

namespace lf {

std::string ArtifactItem::UniqueIdentifier() const { return save_keys::Artifact(Key()); }

void ArtifactItem::RestoreState() {
    const auto stored = SaveManager::Get<ItemConfig>(UniqueIdentifier());
    Log::Info(UniqueIdentifier() + (stored ? "로드 성공" : "로드 실패"));
    // Sets the field directly: SetQuantity would save at once, with a level that is not restored
    // yet. SetLevel then stores both.
    _quantity.Set(stored ? stored->Quantity : 0);
    SetLevel(stored ? stored->Level : 0);
}

void ArtifactItem::CaptureState() const {
    SaveManager::TrySet(UniqueIdentifier(),
                        ItemConfig{.Key = Key(), .Level = _level.Value(), .Quantity = _quantity.Value()});
}

void ArtifactItem::SetQuantity(const BigWrapper& quantity) {
    _quantity.Set(quantity);
    CaptureState();
}

void ArtifactItem::SetLevel(const BigWrapper& level) {
    _level.Set(level);
    CaptureState();
    SetModifier({UniqueIdentifier(), StatValue()});
}

void ArtifactItem::LevelUpItem() {
    if (!IsMaxLevel()) SetLevel(_level.Value() + 1);
}

BigWrapper ArtifactItem::ForUI(const BigWrapper& value) const {
    // Stats shown as percent are kept in hundredths of one: 300 is shown as 3.
    return StatType() == EStats::Penetration || StatType() == EStats::Hit ? value : (value * 0.01).Round();
}

}  // namespace lf
