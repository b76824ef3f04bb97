#pragma once

#include <functional>
#include <map>

#include "engine/canvas/scroll_area.h"
#include "growth/drawing/drawing_events.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screen.h"
#include "ui/growth/drawing/draw_offer.h"
#include "ui/growth/slots/drawing_item_slot.h"

namespace lf {

class DrawingResultPopupView : public BasePopupView {
public:
    LocalizationTextHelper& Title = FindText("Title");
    Image& GoodsIcon = Find<Image>("Goods/Icon");
    // What the player holds of the goods that the open draw takes, with thousands separators: diamonds for most.
    Label& Cash_Value = Find<Label>("Goods/Text");
    Toggle& Toggle_SkipEffect = Find<Toggle>("Toggle_Skip");
    Toggle& Toggle_Continouos = Find<Toggle>("Toggle_Continuous");
    // The laid-out slot: the first of the pool, and the template of the others.
    lf::DrawingItemSlot& DrawingItemSlot = Find<lf::DrawingItemSlot>("Slot");

    // One for each draw size.
    const std::map<EDrawingCountType, CostButton*>& DrawingButtons() const { return _drawingButtons; }
    CostButton& ButtonOf(EDrawingCountType countType) const { return *_drawingButtons.at(countType); }
    void SetIntractableDrawingButtons(bool canInteract) const;
    // Empties the pool and reserves `count` hidden slots, which are made in the spare time of the frames after the
    // scene shows, so that a reveal only configures, shows and hides them; a larger result adds more.
    void CreateDrawingSlots(int count);
    void SetButtonTitle(EDrawingCountType countType, EDrawingItemTypes itemTypes) const;
    // Shown only while it can be bought, at the price in `goods`. A press runs `action` and nothing else: whatever
    // listened to the button before is dropped.
    void SetButtonDetails(EDrawingCountType countType, int goods, int price, bool isActive,
                          std::function<void()> action);

    // Reveals the result slot by slot, in place of the last one.
    Task<> ShowEffect(EDrawingItemTypes type, ItemCounts result, bool isSkip);
    // The pause between two revealed slots, in milliseconds.
    int delayTime = 100;

    // Hides the slots of the last reveal.
    void Clear() {
        _drawingItemSlotPool.Clear();
        _lastShowCount = 0;
    }
    // Hides every slot of the pool; a pooled slot is shown only by a reveal.
    void ClearAll() { Clear(); }

private:
    std::map<EDrawingCountType, CostButton*> FindDrawingButtons() const;
    std::map<EDrawingCountType, LocalizationTextHelper*> FindDrawingButtonTitles() const;

    // The count, the light, the burst and, when skipping, the one sound of a reveal.
    void BeginReveal(int count, bool isSkip);
    Task<> ShowDrawingItem(ItemCounts result, bool isSkip);
    Task<> ShowDrawingArtifact(ItemCounts result, bool isSkip);
    // The light behind the slots takes the colour of the best grade so far.
    void RaiseLight(EGrade grade);

    std::map<EDrawingCountType, CostButton*> _drawingButtons = FindDrawingButtons();
    std::map<EDrawingCountType, LocalizationTextHelper*> _drawingButtonTitles = FindDrawingButtonTitles();
    // Its rows scroll when the result is long.
    ScrollArea& _slotsContainer = Find<ScrollArea>("Grid");
    ElementPool<lf::DrawingItemSlot> _drawingItemSlotPool{DrawingItemSlot,
                                                          ElementPool<lf::DrawingItemSlot>::EOriginal::FirstPlace};
    EGrade _bestGrade = EGrade::None;
    // The one click handler of each draw button.
    std::map<EDrawingCountType, Subscription> _drawingButtonActions;
    // The entries of the last reveal, which size the grid.
    int _lastShowCount = 0;
};

// Reveals what a draw gave and offers the same draw again, by hand or over and over until the goods run out.
class DrawingResultPopupPresenter : public Presenter<DrawingResultPopupView> {
private:
    void OnInitialize() override;
    // Once the popup has closed: no slot, no continuous drawing, no draw of its own.
    void Clear();
    void Open(EDrawingItemTypes type, EAltarGrade altarGrade);
    bool IsOpen() const { return _currentDrawingType != EDrawingItemTypes::None; }
    // The draw that the buttons sell.
    DrawOffer CurrentOffer() const { return {_currentDrawingType, _currentAltarGrade}; }
    void SetupButtons();
    // In the goods of the open draw's row.
    int GetPrice(EDrawingItemTypes type, EDrawingCountType countType) const;
    Task<> Reveal(drawing_events::OnDrawn drawn);
    // A press books the spending under the row's kind of items; the size it paid for is the one that continuous
    // drawing repeats.
    void DrawAgain(EDrawingCountType countType, EDrawingItemTypes spentFor);
    // After a reveal with continuous drawing on: the last size again, booked under the kind just drawn.
    void DrawContinuously(EDrawingItemTypes drawnType);
    // The payment recommendation for diamonds, a notice for other goods.
    void ShowShortage() const;
    void StopDrawing();

    // The pause after each reveal, in milliseconds, before the buttons come back or the next continuous draw starts.
    int _delayNextDrawing = 500;
    // The draw the popup opened on, kept until it closes; None while it is closed.
    EDrawingItemTypes _currentDrawingType = EDrawingItemTypes::None;
    EAltarGrade _currentAltarGrade = EAltarGrade::None;
    // The size that continuous drawing repeats.
    EDrawingCountType _currentCountType = EDrawingCountType::None;
    bool _isPlayingDrawEffect = false;
    bool _canRequestDrawing = false;
    Scope _whileOpen;
};

}  // namespace lf
