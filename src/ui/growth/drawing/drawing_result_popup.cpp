#include "ui/growth/drawing/drawing_result_popup.h"

#include "app/sound/sound_type.h"
#include "contracts/application_utils.h"
#include "contracts/dialog_events.h"
#include "contracts/item_keys.h"
#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "foundation/sequences.h"
#include "foundation/to_text.h"
#include "growth/drawing/drawing_system.h"
#include "growth/inventory/inventory_system.h"
#include "growth/sanctuary/artifact_system.h"
#include "ui/growth/items/item_notices.h"

namespace lf {
namespace {

using enum EDrawingCountType;

constexpr EDrawingCountType CountTypes[]{Gacha_1, Gacha_10, Gacha_30, Gacha_100, Gacha_300};

// Slots beyond these appear at once.
constexpr int SlotsWithEffect = 45;
constexpr double RareRevealSeconds = 2;
// Reserved once, more than the largest draw.
constexpr int PooledSlots = 400;

// A kind of draw that the popup does not show.
Task<> NoReveal() { co_return; }

}  // namespace

std::map<EDrawingCountType, CostButton*> DrawingResultPopupView::FindDrawingButtons() const {
    std::map<EDrawingCountType, CostButton*> buttons;
    for (const EDrawingCountType countType : CountTypes) {
        buttons.emplace(countType, &Find<CostButton>("Button_" + ToText(countType)));
    }
    return buttons;
}

std::map<EDrawingCountType, LocalizationTextHelper*> DrawingResultPopupView::FindDrawingButtonTitles() const {
    std::map<EDrawingCountType, LocalizationTextHelper*> titles;
    for (const auto& [countType, button] : _drawingButtons)
        titles.emplace(countType, &TextOf(Element(*button, "Text")));
    return titles;
}

void DrawingResultPopupView::SetIntractableDrawingButtons(bool canInteract) const {
    // As plain buttons, which keep their prices in view while they are off.
    for (const auto& [countType, button] : _drawingButtons) button->Button::SetInteractable(canInteract);
}

void DrawingResultPopupView::CreateDrawingSlots(int count) {
    _drawingItemSlotPool.DestroyAllAndReserveInSpareTime(count);
}

void DrawingResultPopupView::SetButtonTitle(EDrawingCountType countType, EDrawingItemTypes itemTypes) const {
    _drawingButtonTitles.at(countType)->SetLocalizeID(DrawingUtils::GetLocalizationID(itemTypes, countType));
}

void DrawingResultPopupView::SetButtonDetails(EDrawingCountType countType, int goods, int price, bool isActive,
                                              std::function<void()> action) {
    CostButton& button = ButtonOf(countType);
    button.Object().SetActive(isActive);
    button.Clicked.RemoveAll();
    _drawingButtonActions[countType] = button.Clicked.Subscribe(std::move(action));
    button.SetupCostWithoutCount(goods, price);
}

Task<> DrawingResultPopupView::ShowEffect(EDrawingItemTypes type, ItemCounts result, bool isSkip) {
    Clear();
    switch (type) {
        case EDrawingItemTypes::Weapon:
        case EDrawingItemTypes::Equipment:
        case EDrawingItemTypes::Accessorie:
        case EDrawingItemTypes::Essence:
        case EDrawingItemTypes::Pet:
            return ShowDrawingItem(std::move(result), isSkip);
        case EDrawingItemTypes::Artifact:
            return ShowDrawingArtifact(std::move(result), isSkip);
        default:
            return NoReveal();
    }
}

void DrawingResultPopupView::BeginReveal(int count, bool isSkip) {
    _bestGrade = EGrade::None;
    RaiseLight(EGrade::Normal);
    _lastShowCount = count;
    // The grid takes its columns and its slots' size from the count before the first slot shows.
    RectOf(*this).SetProperty("slotCount", _lastShowCount);
    _slotsContainer.SetOffset({});
    Find<UiParticles>("SummonEffect").Play();
    if (isSkip) SoundTypeUtils::TryPlay(ESoundType::Draw);
}

Task<> DrawingResultPopupView::ShowDrawingItem(ItemCounts result, bool isSkip) {
    BeginReveal(static_cast<int>(result.size()), isSkip);
    // Reward i in slot i: the reveal began with none shown.
    for (const auto& [index, reward] : EnumerableUtils::IterateWithIndex(result)) {
        const auto& [key, count] = reward;
        const EGrade grade = Row<ItemDataTable>(key).Grade;
        lf::DrawingItemSlot& slot = _drawingItemSlotPool.Take();
        slot.Configure(key, count);
        RaiseLight(grade);
        if (index >= SlotsWithEffect) continue;
        slot.StartEffect(grade, isSkip);
        if (!isSkip) co_await Delay(delayTime / 1000.0);
    }
    if (_bestGrade < EGrade::Legend) co_return;
    if (!isSkip && _drawingItemSlotPool.Count() < SlotsWithEffect) co_await Delay(RareRevealSeconds);
    auto& celebration = Find<UiParticles>("RareEffect");
    celebration.SetStartColor(GradeUtils::GetColor(_bestGrade));
    celebration.Play();
}

Task<> DrawingResultPopupView::ShowDrawingArtifact(ItemCounts result, bool isSkip) {
    BeginReveal(static_cast<int>(result.size()), isSkip);
    for (const auto& [key, count] : result) {
        const ArtifactItem* artifact = ArtifactSystem::Instance().GetArtifact(key);
        if (!artifact) co_return;
        lf::DrawingItemSlot& slot = _drawingItemSlotPool.Take();
        slot.Configure(*artifact, count);
        slot.StartEffect(EGrade::Normal);
        RaiseLight(artifact->Peek().Grade);
        if (!isSkip) co_await Delay(delayTime / 1000.0);
    }
}

void DrawingResultPopupView::RaiseLight(EGrade grade) {
    _bestGrade = std::max(_bestGrade, grade);
    RectOf(*this).SetProperty("bestGrade", static_cast<int>(_bestGrade));
}

void DrawingResultPopupPresenter::OnInitialize() {
    View().CreateDrawingSlots(PooledSlots);
    AddTo(Subscription([this] { _whileOpen.Clear(); }), this);
    Listen<DrawingSystem::OnDrawn>([this](const auto& drawn) { _whileOpen.Run(Reveal(drawn)); });
    // The buttons' handlers, which each reveal installs, call this presenter: none may outlive it.
    AddTo(Subscription([view = Ref(View())] {
              if (!view) return;
              for (const auto& [countType, button] : view->DrawingButtons()) button->Clicked.RemoveAll();
          }),
          this);
    // At the tap already: a draw during the closing motion would be paid for and never seen.
    OnClick(*View().CloseButton(), [this] { StopDrawing(); });
    OnHidden([this] { Clear(); });
}

void DrawingResultPopupPresenter::Clear() {
    StopDrawing();
    View().ClearAll();
    _currentDrawingType = EDrawingItemTypes::None;
    _currentAltarGrade = EAltarGrade::None;
}

void DrawingResultPopupPresenter::Open(EDrawingItemTypes type, EAltarGrade altarGrade) {
    _currentDrawingType = type;
    _currentAltarGrade = altarGrade;
    const DrawingDataField& row = CurrentOffer().Data();
    View().Title.SetLocalizeID(row.Name);
    View().GoodsIcon.SetPicture(Row<ItemDataTable>(row.UseGoods).Icon);
    const auto& goods = InventorySystem::Instance().GetItem(row.UseGoods).Quantity();
    _whileOpen.Add(SubscribeToTextWithComma(goods, View().Cash_Value));
    View().Show();
}

void DrawingResultPopupPresenter::SetupButtons() {
    const DrawingDataField& row = CurrentOffer().Data();
    for (const EDrawingCountType countType : CountTypes) {
        const int price = GetPrice(_currentDrawingType, countType);
        const EDrawingItemTypes itemTypes = row.DrawingList;
        const bool isActive = DrawingSystem::Instance().CanUnLockDrawingButton(_currentDrawingType, countType);
        View().SetButtonTitle(countType, itemTypes);
        View().SetButtonDetails(countType, row.UseGoods, price, isActive,
                                [this, countType, itemTypes] { DrawAgain(countType, itemTypes); });
    }
}

int DrawingResultPopupPresenter::GetPrice(EDrawingItemTypes type, EDrawingCountType countType) const {
    return DrawOffer{type, _currentAltarGrade}.PriceOf(countType);
}

Task<> DrawingResultPopupPresenter::Reveal(drawing_events::OnDrawn drawn) {
    _canRequestDrawing = false;
    View().SetIntractableDrawingButtons(false);
    // A result that comes while the popup is open leaves the buttons on the draw it opened on.
    const bool isFirst = !IsOpen();
    if (isFirst) Open(drawn.ItemType, drawn.AltarGrade);
    SetupButtons();

    _isPlayingDrawEffect = true;
    co_await View().ShowEffect(drawn.ItemType, std::move(drawn.DrawingResult), View().Toggle_SkipEffect.IsOn());
    _isPlayingDrawEffect = false;
    _canRequestDrawing = true;
    // The draw that opened the popup came from elsewhere, so there is nothing of the popup's own to repeat yet. By the
    // end of the pause, the press that started this draw has set the size to repeat, even when it was revealed at once.
    const bool isContinuous = !isFirst && View().Toggle_Continouos.IsOn();
    co_await Delay(_delayNextDrawing / 1000.0);

    if (isContinuous) {
        DrawContinuously(drawn.ItemType);
    } else {
        View().SetIntractableDrawingButtons(true);
    }
}

void DrawingResultPopupPresenter::DrawAgain(EDrawingCountType countType, EDrawingItemTypes spentFor) {
    if (_isPlayingDrawEffect || !_canRequestDrawing || !IsOpen()) return;
    if (!CurrentOffer().TryBuy(countType, spentFor)) return ShowShortage();
    _currentCountType = countType;
}

void DrawingResultPopupPresenter::DrawContinuously(EDrawingItemTypes drawnType) {
    // They stay off until the next reveal has ended.
    View().SetIntractableDrawingButtons(false);
    if (!IsOpen()) return;
    if (CurrentOffer().TryBuy(_currentCountType, drawnType)) return;
    ShowShortage();
    View().SetIntractableDrawingButtons(true);
}

void DrawingResultPopupPresenter::ShowShortage() const {
    if (CurrentOffer().Data().UseGoods != item_keys::Diamond)
        return ApplicationUtils::ShowNotice(item_notices::NotEnoughMaterials);
    dialog_events::OnRequestShow::RequestShowPaymentRecommendation([view = Ref(View())] {
        if (view) view->Hide();
    });
}

void DrawingResultPopupPresenter::StopDrawing() {
    _whileOpen.Clear();
    // The reveal under way ends with the scope.
    _isPlayingDrawEffect = false;
    _canRequestDrawing = false;
    View().Toggle_Continouos.SetIsOn(false);
}

}  // namespace lf
