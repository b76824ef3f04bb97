#pragma once

#include <vector>

#include "contracts/item_counts.h"
#include "engine/scene/singleton.h"
#include "growth/sanctuary/artifact_item.h"

namespace lf {

// Collects copies of artifacts from draws. A copy pays for one attempt at the next level, which may fail.
class ArtifactSystem : public Singleton<ArtifactSystem> {
public:
    struct OnRequestAddArtifactItem {
        ItemCounts DrawingItems;
    };
    // Without a copy, or at the cap, nothing happens.
    struct OnRequestLevelUpArtifactItem {
        int ID = 0;
    };
    struct OnLevelupArtifact {
        int Key = 0;
        bool IsLevelUped = false;
    };
    struct OnUpdatedArtifact {
        int Key = 0;
    };

    // Null for a key outside the table.
    ArtifactItem* GetArtifact(int key) { return _artifactItems.Find(key); }
    std::vector<ArtifactItem*> ArtifactItemList();
    bool IsMaxLevel(int key) const;
    bool IsLevelMax(int key) const { return IsMaxLevel(key); }
    bool HasQuantity(int key) const;
    // The next attempt's chance as a fraction; -1 where there can be none.
    float GetLevelUpPercent(int key) const;
    // Rolls that chance, without any effect.
    bool Draw(int key) const;
    // Sells the copies of an artifact at its cap. Gives the diamonds paid, 0 when there was nothing to sell.
    BigWrapper SellSurplus(int key);

private:
    void Awake() override;
    void OnEnable() override;
    // Sends every artifact's stat to the stat system, now and at each change.
    void ObserveStat();
    void AddCopies(const OnRequestAddArtifactItem& request);
    void AttemptLevelUp(const OnRequestLevelUpArtifactItem& request);

    OrderedMap<int, ArtifactItem> _artifactItems;
};

}  // namespace lf
