/*
 * Serves paid, free and advertisement draws, and keeps the level, EXP, unclaimed rewards and daily
 * allowances of the types that have a level. A request ends in Serve, which picks the items,
 * grants them, adds the EXP and reseeds the pickers; free and advertisement requests must first
 * find a draw left. The level decides which list fills a picker, so after a load the state is
 * restored before the pickers are filled, and a level-up fills them again. A poll started by the
 * restore refills the allowances on a later day.
 */
#include "growth/drawing/drawing_system.h"

#include "contracts/dialog_events.h"
#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/config_table.h"
#include "data/tables/database_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"
#include "foundation/enumerable_utils.h"
#include "growth/sanctuary/artifact_system.h"

namespace lf {
namespace {

using Type = EDrawingItemTypes;

constexpr char SourceID[] = "drawing";
constexpr int LevelRewardTitle = 1100008;
constexpr int EssenceRowBase = 100;
constexpr double PollSeconds = 1;

// The types that have a drawing level.
struct LevelledType {
    Type type;
    // The key that GetDrawDataIndex returns for the type. The keys do not follow the order of the
    // list below: Accessorie stands before Artifact but has 4 against 3.
    int rowKey;
    int DrawingLevelDataField::* rewardItem;
};

constexpr std::array<LevelledType, 5> LevelledTypes{{
    {Type::Weapon, 1, &DrawingLevelDataField::RewardItemID_Weapon},
    {Type::Equipment, 2, &DrawingLevelDataField::RewardItemID_Armor},
    {Type::Accessorie, 4, &DrawingLevelDataField::RewardItemID_Accessorie},
    {Type::Artifact, 3, &DrawingLevelDataField::RewardItemID_Artifact},
    {Type::Pet, 5, &DrawingLevelDataField::RewardItemID_Pet},
}};

using DrawsLeft = DrawingSystem::DrawsLeft;

// A type without an entry reads as 0 here, while ServeFromAllowance tells the two cases apart for
// its log.
int GetCount(const Reactive<DrawsLeft>& drawsLeft, Type type) {
    return OptionUtils::Get(drawsLeft.Value(), type).value_or(0);
}

// A change of one type's count, told to whoever watches the map.
void SetDrawsLeft(Reactive<DrawsLeft>& drawsLeft, Type type, int count) {
    // The map is copied, changed and set as a whole, because an edit in place would not pass
    // through Set.
    DrawsLeft changed = drawsLeft.Value();
    changed[type] = count;
    drawsLeft.Set(std::move(changed));
}

// Throws for a type without a level, Essence included, so callers must deal with essences before
// they ask.
const LevelledType& Describe(Type type) {
    const auto* found = std::ranges::find(LevelledTypes, type, &LevelledType::type);
    if (found == LevelledTypes.end()) throw std::out_of_range("drawingItemTypes");
    return *found;
}

// A level without a list of its own draws from the nearest one below.
void FillPicker(WeightedRandomPicker<int>& picker, Type type, int level) {
    const auto& table = Table<DrawingListDataTable>();
    const auto pools = table.KeyByDrawingID.find(type);
    if (pools == table.KeyByDrawingID.end()) return;
    // With lists for levels 1, 3 and 5, level 4 finds the list of 5 here and std::prev steps back
    // to that of 3. A level below the first list has nothing to step back to, and the picker keeps
    // what it holds.
    const auto above = pools->second.upper_bound(level);
    if (above == pools->second.begin()) return;

    picker.RemoveAll();
    for (int key : std::prev(above)->second) {
        const DrawingListDataField& entry = table.Fields.at(key);
        const int drawn = type == Type::Artifact ? entry.ArtifactID : entry.ItemId;
        // An artifact listed twice is broken data, and the picker refuses it.
        if (type == Type::Artifact || !picker.ConstainItem(drawn)) picker.Add(drawn, entry.Percent);
    }
}

// Artifacts go to their own system and never to the inventory. `count` is the total number of
// items drawn, whereas `items` holds one entry for each different key.
void Grant(Type type, const ItemCounts& items, int count) {
    if (type == Type::Artifact) return TriggerEvent(ArtifactSystem::OnRequestAddArtifactItem{items});
    if (type == Type::Weapon) TriggerEvent(drawing_events::OnDrawedWeapon{count});
    if (type == Type::Equipment) TriggerEvent(drawing_events::OnDrawedEquip{count});
    if (type == Type::Accessorie) TriggerEvent(drawing_events::OnDrawedAccessorie{count});
    TriggerEvent(inventory_events::OnRequestAddItem{items, SourceID});
}

// The rewards of the levels reached. A stack taller than the ladder was earned at the top, and pays the top's.
ItemCounts LevelRewards(Type type, int level, int stack) {
    ItemCounts rewards;
    // Level 5 with a stack of 2 pays the rows of levels 4 and 5. Level 3 with a stack of 4 runs
    // from 0 to 3: the steps 0 and 1 pay the row of level 3, as nobody climbs to level 1, and then
    // rows 2 and 3 pay their own.
    for (int reached = level - stack + 1; reached <= level; ++reached) {
        const auto* row = FindRow<DrawingLevelDataTable>(reached > 1 ? reached : level);
        if (row) EnumerableUtils::PlusOrAdd(rewards, row->*Describe(type).rewardItem, 1);
    }
    return rewards;
}

void ShowNotice(std::string text) {
    TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New(std::move(text))});
}

}  // namespace

void DrawingSystem::Awake() {
    // These entries decide what ContainsType answers, and they must exist before a save is loaded,
    // since RestoreState only walks over the types found here.
    for (const auto& levelled : LevelledTypes) {
        _drawingLevels.try_emplace(levelled.type, 1);
        _drawingLevelExps.try_emplace(levelled.type, 0);
        _drawingRewardStack.try_emplace(levelled.type, 0);
        _randomPickers.try_emplace(levelled.type);
    }
    // Essences get a picker but no level entry, so LevelOf gives 1 for them and their picker stays
    // on the list for level 1.
    _randomPickers.try_emplace(Type::Essence);

    if (const auto* config = DatabaseManager::Instance().GetTable<ConfigDataTable>()) {
        _drawing100UnLockLevel = static_cast<int>(config->GetOr("Drawing100_UnLockLevel", _drawing100UnLockLevel));
        _drawing300UnLockLevel = static_cast<int>(config->GetOr("Drawing300_UnLockLevel", _drawing300UnLockLevel));
    }
}

void DrawingSystem::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen<OnRequestDrawing>([this](const auto& order) {
        Log::Warning(ToText(order.DrawingType));
        Serve(order);
        TriggerEvent(OnFreeOrAddDrawed{});
    });
    scope.Listen<OnRequestFreeDrawing>(
        [this](const auto& order) { ServeFromAllowance(order, _freeDrawingRemain, "Free"); });
    scope.Listen<OnRequestAdsDrawing>([this](const auto& order) {
        if (ServeFromAllowance(order, _adsDrawingRemain, "Ads")) TriggerEvent(OnFreeOrAddDrawed{});
    });
    scope.Listen<save_events::OnLoaded>([this] {
        // The order matters: the pickers are filled by level, which is known only after the
        // restore.
        RestoreState();
        PopulateRandomPickers();
    });
}

void DrawingSystem::RestoreState() {
    Life().Add(SaveUtils::GetOrSetAndObserve(_lastFreeDrawingTime, save_keys::LastFreeDrawingTime));
    for (auto& [type, level] : _drawingLevels) {
        // Used when the type has no record yet: level 1, no EXP, and the full allowances from the
        // drawing table.
        DrawingDataConfig fresh;
        if (const auto* row = FindRow<DrawingDataTable>(GetDrawDataIndex(type))) {
            fresh.RemainAdsCount = row->AdsCount;
            fresh.RemainFreeCount = row->FreeCount;
        }
        const auto record = SaveManager::Get<DrawingDataConfig>(save_keys::DrawingLevel(type)).value_or(fresh);
        level.Set(record.Level);
        _drawingLevelExps.at(type).Set(record.Exp);
        _drawingRewardStack.at(type).Set(record.RewardStack);
        SetDrawsLeft(_adsDrawingRemain, type, record.RemainAdsCount);
        SetDrawsLeft(_freeDrawingRemain, type, record.RemainFreeCount);
    }
    // Writes the defaults of types that had no record, so that each levelled type has one from the
    // first load on.
    CaptureState();
    Life().Run(Every(PollSeconds, [this] { RefreshAtNewDay(); }));
}

void DrawingSystem::CaptureState() const {
    for (const auto& [type, level] : _drawingLevels) {
        // The values are given by position and must keep the order of the fields in
        // DrawingDataConfig. Only types with a level are stored.
        SaveManager::TrySet(
            save_keys::DrawingLevel(type),
            DrawingDataConfig{std::to_underlying(type), level.Value(), _drawingLevelExps.at(type).Value(),
                              _drawingRewardStack.at(type).Value(), GetAdsDrawCount(type), GetFreeDrawCount(type)});
    }
}

// Only a later day counts, or setting the clock back and forth would give draws without end.
void DrawingSystem::RefreshAtNewDay() {
    // The date is compared once for both refills, because the first of them already moves the
    // stored time to today. The minimum date-time of a new save counts as an earlier day, so the
    // first poll refills.
    if (DateTime::Now().Date() <= _lastFreeDrawingTime.Value().Date()) return;
    AdsDrawingRefresh();
    FreeDrawingRefresh();
}

// Each allowance is refilled and announced on its own, the advertisement draws first.
void DrawingSystem::AdsDrawingRefresh() {
    _lastFreeDrawingTime.Set(DateTime::Now());
    for (const auto& [key, row] : Table<DrawingDataTable>().Fields) {
        SetDrawsLeft(_adsDrawingRemain, row.DrawingList, row.AdsCount);
    }
    CaptureState();
    TriggerEvent(OnRefreshAdsDraw{});
}

void DrawingSystem::FreeDrawingRefresh() {
    _lastFreeDrawingTime.Set(DateTime::Now());
    for (const auto& [key, row] : Table<DrawingDataTable>().Fields) {
        SetDrawsLeft(_freeDrawingRemain, row.DrawingList, row.FreeCount);
    }
    CaptureState();
    TriggerEvent(OnRefreshFreeDraw{});
}

void DrawingSystem::PopulateRandomPickers() {
    // All pickers are filled again, not just that of the type whose level changed. Filling comes
    // before reseeding, so the new lists start from the new seed.
    for (auto& [type, picker] : _randomPickers) FillPicker(picker, type, LevelOf(type));
    ReSeedRandomPickers();
}

void DrawingSystem::ReSeedRandomPickers() {
    const auto ticks = static_cast<std::uint64_t>(DateTime::Now().Ticks);
    const auto seed = static_cast<std::uint16_t>(Random::Range(1, 100) * ticks);
    for (auto& [type, picker] : _randomPickers) picker.ReSeed(seed);
}

void DrawingSystem::Serve(const drawing_events::DrawingOrder& order) {
    const Type type = order.DrawingItemTypes;
    WeightedRandomPicker<int>& picker = _randomPickers.at(type);
    // A row missing from the drawing table gives -1 items, which must not take EXP away.
    const int count = std::max(GetCountByDrawingType(type, order.DrawingType, order.AltarGrade), 0);
    ItemCounts items;
    // The items are picked before the EXP is added, because a level-up refills the pickers. A draw
    // that reaches a new level therefore still gives items from the old level's list.
    for (int key : picker.GetRandomPick(count)) EnumerableUtils::PlusOrAdd(items, key, 1);

    Grant(type, items, count);
    AddDrawingLevelExp(type, count);
    // Raised after the EXP, so that listeners already read the new level and reward stack.
    TriggerEvent(OnDrawn{type, order.AltarGrade, items});
    ReSeedRandomPickers();
}

bool DrawingSystem::ServeFromAllowance(const drawing_events::DrawingOrder& order, Reactive<DrawsLeft>& drawsLeft,
                                       std::string_view kind) {
    const auto left = OptionUtils::Get(drawsLeft.Value(), order.DrawingItemTypes);
    if (!left || *left <= 0) {
        const char* lacking = !left ? "Item" : "Item Remain Count";
        Log::Warning(fmt::format("No {} Drawing {} : {}", kind, lacking, ToText(order.DrawingType)));
        return false;
    }
    Log::Info(fmt::format("OnRequest{}Drawing : {}", kind, ToText(order.DrawingType)));
    Serve(order);
    // The count is read again, since Serve raises events whose listeners may have changed it. Only
    // a draw that was served costs one; if Serve throws, nothing is taken off.
    SetDrawsLeft(drawsLeft, order.DrawingItemTypes, std::max(GetCount(drawsLeft, order.DrawingItemTypes) - 1, 0));
    // Any save made inside Serve still had the old count, so the lower one has to be stored here.
    CaptureState();
    return true;
}

// One draw gains one level at most. At the top the bar stays full, so that each draw there stacks a reward.
void DrawingSystem::AddDrawingLevelExp(Type type, int exp) {
    Reactive<int>* level = _drawingLevels.Find(type);
    if (!level) return;
    Reactive<int>& levelExp = _drawingLevelExps.at(type);
    // If level 3 needs 100 EXP, 90 plus a draw of 15 makes 105: the type goes to level 4 with 5
    // EXP and one more reward. At the top the level stays, the EXP is set to 100 rather than 5,
    // and the next draw reaches the limit again.
    const int total = levelExp.Value() + exp;
    const int needed = GetDrawingLevelMaxExp(type);
    if (total < needed) {
        levelExp.Set(total);
    } else {
        const int next = level->Value() + 1;
        const bool isPastTop = !FindRow<DrawingLevelDataTable>(next);
        Reactive<int>& rewardStack = _drawingRewardStack.at(type);
        // The stack grows before the level is set, so whoever watches the level finds the reward
        // already there.
        rewardStack.Set(rewardStack.Value() + 1);
        // The top level is taken as the number of rows in the level table, which holds as long as
        // the levels are numbered from 1 without gaps.
        level->Set(isPastTop ? GetDrawingMaxLevel() : next);
        // At the top the value is often the same as before, and the forced notice still tells the
        // watchers that a draw has counted.
        levelExp.SetAndForceNotify(isPastTop ? needed : total - needed);
        PopulateRandomPickers();
    }
    CaptureState();
}

void DrawingSystem::GetDrawingLevelReward(Type type) {
    Reactive<int>* rewardStack = _drawingRewardStack.Find(type);
    if (!rewardStack) return ShowNotice(fmt::format("{}에 해당하는 뽑기 소환 레벨 보상이 없습니다.", ToText(type)));
    if (rewardStack->Value() <= 0) return ShowNotice("획득할 수 있는 뽑기 소환 레벨 보상이 없습니다.");

    // The rewards are worked out while the stack still has its value. It is then cleared and saved
    // before the items are requested, so a listener that claims again finds nothing left.
    const ItemCounts rewards = LevelRewards(type, LevelOf(type), rewardStack->Value());
    rewardStack->Set(0);
    CaptureState();
    TriggerEvent(inventory_events::OnRequestAddItem{rewards, SourceID});
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(LevelRewardTitle), rewards});
}

// The grade matters only for essences, where a grade numbered 2 gives row 102. Other types ignore
// it.
int DrawingSystem::GetDrawDataIndex(Type type, EAltarGrade grade) {
    if (type != Type::Essence) return Describe(type).rowKey;
    if (grade < EAltarGrade::Normal || grade > EAltarGrade::Top) throw std::out_of_range("altarGrade");
    return EssenceRowBase + std::to_underlying(grade);
}

// The sizes numbered 0 and 1 share the first price entry; number 2 takes the second.
int DrawingSystem::GetPriceIndex(EDrawingCountType countType) { return std::max(std::to_underlying(countType) - 1, 0); }

int DrawingSystem::GetCountByDrawingType(Type type, EDrawingCountType countType, EAltarGrade grade) {
    const auto* row = FindRow<DrawingDataTable>(GetDrawDataIndex(type, grade));
    return row ? row->PriceList.at(GetPriceIndex(countType)).second : -1;
}

bool DrawingSystem::CanUnLockDrawingButton(Type type, EDrawingCountType countType) const {
    if (type == Type::Essence) return true;
    // Sizes other than 100 and 300 are open from the start. Both limits come from the config
    // table, with the values in the class as fallback.
    if (countType == EDrawingCountType::Gacha_300) return LevelOf(type) >= _drawing300UnLockLevel;
    return countType != EDrawingCountType::Gacha_100 || LevelOf(type) >= _drawing100UnLockLevel;
}

int DrawingSystem::LevelOf(Type type) const { return ContainsType(type) ? _drawingLevels.at(type).Value() : 1; }

const Reactive<int>* DrawingSystem::GetDrawingLevelReactiveProperty(Type type) const {
    return ContainsType(type) ? &_drawingLevels.at(type) : nullptr;
}

const Reactive<int>* DrawingSystem::GetDrawingExpReactiveProperty(Type type) const {
    return ContainsType(type) ? &_drawingLevelExps.at(type) : nullptr;
}

// The EXP needed to leave the current level, so the answer changes as soon as the level is set.
int DrawingSystem::GetDrawingLevelMaxExp(Type type) const {
    const auto* row = ContainsType(type) ? FindRow<DrawingLevelDataTable>(LevelOf(type)) : nullptr;
    return row ? row->Exp : -1;
}

int DrawingSystem::GetDrawingMaxLevel(Type) { return static_cast<int>(Table<DrawingLevelDataTable>().Fields.size()); }

bool DrawingSystem::IsDrawingLevelReward(Type type) const {
    return ContainsType(type) && _drawingRewardStack.at(type).Value() > 0;
}

int DrawingSystem::GetFreeDrawCount(Type type) const { return GetCount(_freeDrawingRemain, type); }

int DrawingSystem::GetAdsDrawCount(Type type) const { return GetCount(_adsDrawingRemain, type); }

}  // namespace lf
