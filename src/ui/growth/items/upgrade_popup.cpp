/*
 * Shows one item with its stats, options and next costs, and raises it through
 * `item_upgrade::Apply`. Opening and browsing choose `_item`, and Refresh redraws everything from
 * it; Refresh is also the guard for ShowButtons and ShowMaterials, which use the item without a
 * check. The upgrade type picks the title, the buttons and the material list, but plays no part in
 * the upgrade call itself. After a success the popup is not redrawn directly: it follows the
 * inventory's update events.
 */
#include "ui/growth/items/upgrade_popup.h"

#include <stdexcept>

#include "app/sound/sound_type.h"
#include "contracts/application_utils.h"
#include "foundation/sequences.h"
#include "growth/inventory/inventory_system.h"
#include "growth/inventory/item_level_buff_system.h"
#include "growth/inventory/item_upgrade.h"
#include "ui/framework/display/common_texts.h"
#include "ui/growth/items/item_display.h"
#include "ui/growth/items/item_notices.h"

namespace lf {
namespace {

using EUpgradeType = UpgradePopupPresneter::EUpgradeType;

constexpr int LevelTitle = 446;
constexpr int GradeTitle = 443;
constexpr int BigLevelTitle = 447;
// The sign at the end of the grade upgrade, where the big-level upgrade takes over.
constexpr int PromotedText = 2120025;

// Throws for None. Open calls this before it shows the view, so a request without a type fails
// with the popup still closed.
int TitleOf(EUpgradeType type) {
    if (type == EUpgradeType::Level) return LevelTitle;
    if (type == EUpgradeType::Grade) return GradeTitle;
    if (type == EUpgradeType::BigLevel) return BigLevelTitle;
    throw std::invalid_argument("The upgrade popup needs an upgrade type");
}

int NoticeOf(EUpgradeRefusal refusal) {
    if (refusal == EUpgradeRefusal::NotOwned) return item_notices::NotOwned;
    // Every refusal other than NotOwned and MaxLevel is told as a lack of materials, and so would
    // be a newly added one.
    return refusal == EUpgradeRefusal::MaxLevel ? item_notices::MaxLevel : item_notices::NotEnoughMaterials;
}

}  // namespace

void UpgradePopupPresneter::OnInitialize() {
    Listen(&UpgradePopupPresneter::Open);
    Listen<InventorySystem::OnUpdatedItem>([this](const auto& event) { OnUpdatedItem(event.ItemKey); });
    // A new collection bonus changes the stats on display.
    for (EItemTypes kind : ItemLevelBuffSystem::TrackedTypes) {
        Observe(ItemLevelBuffSystem::Instance().BuffLevels(kind).Changed(), [this] { Refresh(); });
    }

    OnClick(View().ButtonLeft, [this] {
        if (_item) Browse(InventorySystem::Instance().SafeGetPrevInventoryItem(_item->Key()));
    });
    OnClick(View().ButtonRight, [this] {
        if (_item) Browse(InventorySystem::Instance().SafeGetNextInventoryItem(_item->Key()));
    });
    // Each new press clears the mark, so that the next attempt is made and can be refused aloud
    // again.
    Observe(View().ButtonUpgradeLevel.PointerDown, [this] { _wasPressRefused = false; });
    // The short circuit does the work: once a repeat of this press has been refused, Upgrade is
    // not called again until the finger goes down anew.
    OnLongPress(View().ButtonUpgradeLevel, [this] { _wasPressRefused = _wasPressRefused || !Upgrade(); });
    OnClick(View().ButtonUpgradeGrade, [this] { Upgrade(); });
    OnClick(View().ButtonUpgradeBigLevel, [this] { Upgrade(); });
}

void UpgradePopupPresneter::Open(const OnRequestOpenUpgradePopup& request) {
    // A request that comes while the popup is up is ignored, so the item and the mode on display
    // do not change under the player.
    if (View().IsShow()) return;
    View().Title.SetLocalizeID(TitleOf(request.UpgradeType));
    // Must come before Refresh, which does nothing while the view is hidden.
    View().Show();
    _item = InventorySystem::Instance().SafeGetItem(request.ItemKey);
    _currentUpgradeType = request.UpgradeType;
    Refresh();
}

void UpgradePopupPresneter::Browse(BaseItem* neighbour) {
    // Without a neighbour the current item stays.
    if (neighbour) _item = neighbour;
    Refresh();
}

// The fight goes on behind the popup and brings in materials.
void UpgradePopupPresneter::OnUpdatedItem(int itemKey) {
    if (!_item || !View().IsShow()) return;
    if (itemKey == _item->Key()) {
        Refresh();
    } else if (std::ranges::count(View().NeedItemSlots.Shown(), itemKey, &InventoryItemSlot::ItemKey) > 0) {
        // A change in a material alone redraws just the material slots; stats, options and buttons
        // depend on the item itself.
        ShowMaterials();
    }
}

bool UpgradePopupPresneter::Upgrade() {
    if (!_item) return false;
    if (const EUpgradeRefusal refusal = item_upgrade::Apply(*_item); refusal != EUpgradeRefusal::None) {
        ApplicationUtils::ShowNotice(NoticeOf(refusal));
        return false;
    }
    View().SuccessPlayer.Play();
    SoundTypeUtils::TryPlay(ESoundType::Upgrade);
    return true;
}

void UpgradePopupPresneter::Refresh() {
    if (!_item || !View().IsShow()) return;
    item_display::ShowItem(View().ItemSlot, *_item);
    View().ItemSlot.SetCanEquip(_item->CanUse().Value());
    View().Description.SetLocalizeID(_item->Peek().Dec);
    View().StatList.ShowStatsOf(*_item);
    for (int number = 0; OptionSlot * line : View().StatList.GetOptionSlots()) {
        // The line's position is the option number: the first line shows option 0, the next option
        // 1.
        item_display::ShowOption(*line, *_item, number++);
    }
    SetShow(View().NoOptionsHint, !_item->Peek().OptionHave);
    ShowButtons();
    ShowMaterials();
}

void UpgradePopupPresneter::ShowButtons() {
    // Gear uses the level button whatever the mode is; Grade and BigLevel tell apart only the
    // other items.
    const bool isGear = _item->IsEquipment();
    // The grade button stays up to the turn to origin stones, also at the top level of an item without that turn,
    // where a press says that the level is the highest.
    const bool isGradeMode = !isGear && _currentUpgradeType == EUpgradeType::Grade;
    // In Grade mode the end is the turn to origin stones, not the top level. A pet past that turn
    // but below its top level shows the sign with PromotedText here, while in BigLevel mode it
    // still has its button.
    const bool isAtEnd = isGradeMode ? _item->IsOverEncahnt() : _item->IsMaxLevel();
    SetShow(View().ButtonUpgradeLevel, isGear && !isAtEnd);
    SetShow(View().ButtonUpgradeGrade, !isGear && !isAtEnd && _currentUpgradeType == EUpgradeType::Grade);
    SetShow(View().ButtonUpgradeBigLevel,
            _item->IsOverEncahnt() && !isAtEnd && _currentUpgradeType == EUpgradeType::BigLevel);
    SetShow(View().MaxSign, isAtEnd);
    View().MaxSignLabel.SetLocalizeID(isGradeMode && !_item->IsMaxLevel() ? PromotedText : common_texts::Max);
    View().ButtonUpgradeLevel.SetupAndObserveCost(item_keys::EnchantStone, _item->EnchantCost());

    auto& inventory = InventorySystem::Instance();
    View().ButtonLeft.SetInteractable(!inventory.IsFirstItem(_item->Key()));
    View().ButtonRight.SetInteractable(!inventory.IsLastItem(_item->Key()));
}

template <class Needs>
bool UpgradePopupPresneter::ShowNeedItems(const Needs& needs) {
    ElementPool<InventoryItemSlot>& slots = View().NeedItemSlots;
    bool isShown = false;
    for (const auto& [index, need] : EnumerableUtils::IterateWithIndex(needs)) {
        // Grows the pool one slot at a time, which relies on ShowMaterials having cleared it;
        // material 2 needs three slots.
        slots.Resize(index + 1);
        InventoryItemSlot& slot = slots[index];
        if (const BaseItem* material = InventorySystem::Instance().SafeGetItem(need.first)) {
            item_display::ShowMaterial(slot, *material, need.second);
            isShown = true;
        } else {
            // The slot keeps its place but is hidden, so the materials after it still match their
            // index.
            slot.Hide();
        }
    }
    return isShown;
}

// The item's own pieces first, then origin stones, then the items of the gate at which it stands.
void UpgradePopupPresneter::ShowMaterials() {
    using EnumerableUtils::AppendFirst;
    View().NeedItemSlots.Clear();
    bool isShown = false;
    if (!IsAtEndOfMode()) {
        const ItemCounts gate = item_upgrade::UnlockCosts(*_item);
        const std::pair<int, BigWrapper> ownPieces{_item->Key(), _item->PieceCost()};
        const std::pair<int, BigWrapper> originStones{item_keys::OriginStone, _item->OriginPieceCost()};
        if (_item->IsOverEncahnt()) {
            // The inner call puts the origin stones before the gate's items and the outer one puts
            // the item's own pieces before both: a gate of A and B gives own pieces, origin
            // stones, A, B.
            isShown = ShowNeedItems(AppendFirst(AppendFirst(gate, originStones), ownPieces));
        } else if (_item->IsAccessorie() || _item->IsPet()) {
            isShown = ShowNeedItems(AppendFirst(gate, ownPieces));
        } else {
            // Gear lists only the gate's items, as its enchant stones are priced on the level
            // button.
            isShown = ShowNeedItems(gate);
        }
    }
    // The guide and the description take turns: the description returns at the end of the mode and
    // also when no material has a record.
    SetShow(View().NeedItemGuide, isShown);
    SetShow(View().Description, !isShown);
}

bool UpgradePopupPresneter::IsAtEndOfMode() const {
    // Differs from the end in ShowButtons: at the top level without the turn to origin stones,
    // Grade mode keeps its button but lists no materials.
    return _item->IsMaxLevel() || (_currentUpgradeType == EUpgradeType::Grade && _item->IsOverEncahnt());
}

}  // namespace lf
