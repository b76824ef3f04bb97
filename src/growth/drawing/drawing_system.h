#pragma once

#include <map>

#include "data/tables/drawing_tables.h"
#include "engine/core/date_time.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"
#include "foundation/weighted_random_picker.h"
#include "growth/drawing/drawing_events.h"

namespace lf {

// The saved form of one type's drawing progress.
struct DrawingDataConfig {
    int Key = 0;
    int Level = 1;
    int Exp = 0;
    int RewardStack = 0;
    int RemainAdsCount = 0;
    int RemainFreeCount = 0;
};
BOOST_DESCRIBE_STRUCT(DrawingDataConfig, (), (Key, Level, Exp, RewardStack, RemainAdsCount, RemainFreeCount))

// Hands out random items of one type at a time. Every item drawn counts toward the type's drawing level, which
// decides the pool and stacks up rewards; essences have no level. It takes no price: the caller pays first.
class DrawingSystem : public Singleton<DrawingSystem> {
public:
    using OnRequestDrawing = drawing_events::OnRequestDrawing;
    using OnRequestFreeDrawing = drawing_events::OnRequestFreeDrawing;
    using OnRequestAdsDrawing = drawing_events::OnRequestAdsDrawing;
    using OnDrawn = drawing_events::OnDrawn;
    using OnDrawedWeapon = drawing_events::OnDrawedWeapon;
    using OnDrawedEquip = drawing_events::OnDrawedEquip;
    using OnDrawedAccessorie = drawing_events::OnDrawedAccessorie;
    using OnFreeOrAddDrawed = drawing_events::OnFreeOrAddDrawed;
    using OnRefreshFreeDraw = drawing_events::OnRefreshFreeDraw;
    using OnRefreshAdsDraw = drawing_events::OnRefreshAdsDraw;

    // The key of the type's row in the drawing table. Throws std::out_of_range when there is none.
    static int GetDrawDataIndex(EDrawingItemTypes type, EAltarGrade grade = EAltarGrade::None);
    static int GetPriceIndex(EDrawingCountType countType);
    // The items of one draw; -1 when the row is missing.
    static int GetCountByDrawingType(EDrawingItemTypes type, EDrawingCountType countType,
                                     EAltarGrade grade = EAltarGrade::None);
    // Whether the drawing level has opened this size of draw. Requests are not checked against it.
    bool CanUnLockDrawingButton(EDrawingItemTypes type, EDrawingCountType countType) const;

    // Whether the type has a drawing level. Without one, the two values are null and the maximum EXP is -1.
    bool ContainsType(EDrawingItemTypes type) const { return _drawingLevels.contains(type); }
    const Reactive<int>* GetDrawingLevelReactiveProperty(EDrawingItemTypes type) const;
    const Reactive<int>* GetDrawingExpReactiveProperty(EDrawingItemTypes type) const;
    int GetDrawingLevelMaxExp(EDrawingItemTypes type) const;
    static int GetDrawingMaxLevel(EDrawingItemTypes type = EDrawingItemTypes::None);

    bool IsDrawingLevelReward(EDrawingItemTypes type) const;
    // Grants and shows one reward for each level gained since the last claim.
    void GetDrawingLevelReward(EDrawingItemTypes type);

    // The draws left today.
    int GetFreeDrawCount(EDrawingItemTypes type) const;
    int GetAdsDrawCount(EDrawingItemTypes type) const;
    bool IsFreeDrawing(EDrawingItemTypes type) const { return GetFreeDrawCount(type) > 0; }
    bool IsAdsDrawing(EDrawingItemTypes type) const { return GetAdsDrawCount(type) > 0; }
    using DrawsLeft = std::map<EDrawingItemTypes, int>;
    const Reactive<DrawsLeft>& FreeDrawingRemain() const { return _freeDrawingRemain; }
    const Reactive<DrawsLeft>& AdsDrawingRemain() const { return _adsDrawingRemain; }
    // The last daily refresh; the minimum date-time before the first.
    const Reactive<DateTime>& LastFreeDrawingTime() const { return _lastFreeDrawingTime; }

private:
    void Awake() override;
    void OnEnable() override;
    void RestoreState();
    void CaptureState() const;
    void RefreshAtNewDay();
    void AdsDrawingRefresh();
    void FreeDrawingRefresh();
    void PopulateRandomPickers();
    void ReSeedRandomPickers();

    void Serve(const drawing_events::DrawingOrder& order);
    bool ServeFromAllowance(const drawing_events::DrawingOrder& order, Reactive<DrawsLeft>& drawsLeft,
                            std::string_view kind);
    void AddDrawingLevelExp(EDrawingItemTypes type, int exp);
    int LevelOf(EDrawingItemTypes type) const;

    OrderedMap<EDrawingItemTypes, WeightedRandomPicker<int>> _randomPickers;
    // Only the types that have a level have entries. Each change is stored as the type's "DrawingLevel_{0}" record.
    OrderedMap<EDrawingItemTypes, Reactive<int>> _drawingLevels;
    // EXP into the current level.
    OrderedMap<EDrawingItemTypes, Reactive<int>> _drawingLevelExps;
    // Level-ups whose reward is not yet claimed.
    OrderedMap<EDrawingItemTypes, Reactive<int>> _drawingRewardStack;
    Reactive<DrawsLeft> _freeDrawingRemain;
    Reactive<DrawsLeft> _adsDrawingRemain;
    Reactive<DateTime> _lastFreeDrawingTime;
    int _drawing100UnLockLevel = 5;
    int _drawing300UnLockLevel = 10;
};

}  // namespace lf
