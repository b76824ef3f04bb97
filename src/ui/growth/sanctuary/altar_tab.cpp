/*
 * Builds a row of altar toggles for each grade from the altar table and keeps a pointer to the one
 * that is selected in sight. Draws and upgrades work on the altar of that toggle and do nothing
 * while the pointer is null. If the altar system refuses a request, the shortage notice is shown;
 * otherwise the page is refreshed, which reads locks, levels and prices anew. The pointer leads
 * into the toggle pools of the view, so those toggles have to outlive it.
 */
#include "ui/growth/sanctuary/altar_tab.h"

#include <algorithm>

#include "app/sound/sound_type.h"
#include "contracts/application_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "foundation/to_text.h"
#include "growth/drawing/drawing_system.h"
#include "growth/inventory/inventory_system.h"
#include "growth/sanctuary/altar_system.h"
#include "ui/growth/sanctuary/shortage.h"

namespace lf {

namespace {

constexpr int GradeLockedText = 1100042;

// Price and purchase share this cap, so a bulk button asks for the same number of levels that it
// shows the cost of. At the top level the result is 0.
int GetLevelUpQuantity(const AltarPlayData& altar, int wanted) {
    return std::min(wanted, altar.Peek().MaxLv - altar.Level());
}

}  // namespace

// The two are switched together, so a tab stops taking taps just while its cover is there to
// answer them with a notice.
void AltarTabView::LockableSelectable::SetLock(bool isLocked) const {
    Selectable.SetInteractable(!isLocked);
    LockButton.Object().SetActive(isLocked);
}

// The element names are built from the grade's text, so the scene must hold a tab and a row of
// altars named after each grade asked for.
AltarTabView::GradeTab AltarTabView::FindGrade(EAltarGrade grade) const {
    const std::string name = ToText(grade);
    Toggle& tab = Find<Toggle>("Grade_" + name);
    return {grade,
            {tab, Element<Button>(tab, "Lock")},
            ElementPool(Find<AltarToggleByKind>(fmt::format("Altars_{}/Altar", name)))};
}

void AltarTabPresenter::OnInitialize() {
    for (auto& grade : View().Grades) SetupGrade(grade);
    for (const auto& [priceIndex, button] : View().SummonButtons)
        OnClick(button, [this, priceIndex] { RequestDraw(priceIndex); });
    for (const auto& [levels, button] : View().UpgradeButtons) {
        OnLongPress(button, [this, levels] { RequestUpgrade(levels); });
    }

    Listen<DrawingSystem::OnDrawn>([this](const auto& drawn) {
        if (drawn.ItemType == EDrawingItemTypes::Essence) Refresh();
    });
    OnShown([this] { Refresh(); });
}

void AltarTabPresenter::SetupGrade(AltarTabView::GradeTab& grade) {
    for (const auto& [key, row] : Table<AltarDataTable>().Fields) {
        if (row.Grade != grade.Grade) continue;
        // Read before Take, so the count is the place of the new toggle: 0 for the first of the
        // grade, 1 for the second.
        const int place = grade.TogglesByKind.Count();
        AltarToggleByKind& toggle = grade.TogglesByKind.Take();
        toggle.SetKey(key);
        RectOf(toggle).SetProperty("place", place);
        // Done before SetupToggle starts to observe the toggle, so it causes no Select here;
        // SetupToggle reads the starting state itself.
        toggle.Selector.SetIsOn(place == 0);
        SetupToggle(toggle);
    }
    OnClick(grade.Lockable.LockButton, [] { ApplicationUtils::ShowNotice(GradeLockedText); });
    // The page opens on the highest open grade, since those below it are finished.
    if (!AltarSystem::Instance().IsLockGrade(grade.Grade)) grade.Lockable.Selectable.SetIsOn(true);
}

// Each grade's row keeps a toggle of its own on, so only one in sight is the selection: the upgrade and the draw would
// otherwise work on an altar of a hidden grade.
void AltarTabPresenter::SetupToggle(AltarToggleByKind& toggle) {
    if (toggle.Selector.IsOn() && toggle.IsActiveAndEnabled()) _selectedToggle = &toggle;
    Observe(toggle.Selector.ValueChanged, [this, &toggle](bool isOn) {
        if (isOn) Select(toggle);
    });
    // Changing the grade tab switches no altar on or off, so ValueChanged stays silent and this
    // signal has to move the selection to the row that came into sight.
    Observe(toggle.OnEnableWhenSelected, [this, &toggle] { Select(toggle); });
    toggle.UpdateToggle();
}

void AltarTabPresenter::Select(const AltarToggleByKind& toggle) {
    _selectedToggle = &toggle;
    Refresh();
}

void AltarTabPresenter::Refresh() const {
    for (const auto& grade : View().Grades) {
        grade.Lockable.SetLock(AltarSystem::Instance().IsLockGrade(grade.Grade));
        for (const AltarToggleByKind* toggle : grade.TogglesByKind.Shown()) toggle->UpdateToggle();
    }
    if (SelectedToggle()) UpdateSelectedAltar(SelectedToggle()->PeekPlayData());
}

void AltarTabPresenter::UpdateSelectedAltar(const AltarPlayData& altar) const {
    const AltarTabView& view = View();
    const AltarSystem& altars = AltarSystem::Instance();
    const AltarDataField& row = altar.Peek();

    view.SelectedIcon.SetPicture(InventorySystem::Instance().GetItem(row.LevelUp_NeedItemID).Icon());
    view.SelectedNameText.SetLocalizeID(row.Name);
    view.SelectedLevelText.SetFormat(GetLevelString(altar));
    view.SelectedStatText.SetLocalizeID(row.Des, altar.CalcedStatPercentage());

    // Both draw prices come from the one drawing row of the altar's grade, and the price index
    // picks the entry: 0 for x1, 1 for x10. The row's PriceList must therefore have at least two
    // entries.
    const auto& stones = Row<DrawingDataTable>(ToDrawingKey(row.Grade));
    for (const auto& [priceIndex, button] : view.SummonButtons) {
        button.SetupCost(stones.UseGoods, BigWrapper(stones.PriceList.at(priceIndex).first));
        button.SetInteractable(altars.CanDraw(row.Grade));
    }
    // The x1 button keeps the price of one level at the top, where it is off; the others show what is left to buy.
    for (const auto& [levels, button] : view.UpgradeButtons) {
        // At level 95 of 100, x1 shows the price of 1 level, while x10 and x100 both show that of
        // 5.
        const int cost = altars.GetCost(row.Key, levels == 1 ? 1 : GetLevelUpQuantity(altar, levels));
        button.SetupCost(row.LevelUp_NeedItemID, BigWrapper(cost));
        button.SetInteractable(!altar.IsMaxLevel());
    }
}

void AltarTabPresenter::RequestDraw(int priceIndex) const {
    if (!SelectedToggle()) return;
    // The draw depends on the grade alone, so whichever altar of a row is selected leads to the
    // same draw.
    if (!AltarSystem::TryDraw(SelectedToggle()->PeekPlayData().Peek().Grade, priceIndex)) return ShowShortage();
    Refresh();
}

void AltarTabPresenter::RequestUpgrade(int levels) const {
    if (!SelectedToggle()) return;
    const AltarPlayData& altar = SelectedToggle()->PeekPlayData();
    // The quantity is worked out from the level at the time of the press, not from what the button
    // last showed.
    if (!AltarSystem::Instance().TryUpgrade(altar.Key(), GetLevelUpQuantity(altar, levels))) return ShowShortage();
    // Reached only when the upgrade went through, so effect and sound never go with a shortage
    // notice.
    View().UpgradeEffect.Play();
    SoundTypeUtils::TryPlay(ESoundType::Upgrade);
    Refresh();
}

}  // namespace lf
