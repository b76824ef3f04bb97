#pragma once

#include <array>

#include "contracts/completion_types.h"
#include "contracts/item_counts.h"
#include "engine/core/debouncer.h"
#include "foundation/option.h"
#include "ui/content/passes/pass_card.h"

namespace lf {

// A page of the pass window. Its group toggles are named Tap_Pass_<type><group>.
class BasePassView : public BaseView {
    // The card laid out in the layout, which the pool below starts from.
    PassCard& _originalCard = Find<PassCard>("PassCard");

public:
    BetterToggleGroup& GroupToggleGroup = Find<BetterToggleGroup>("Groups");
    ScrollArea& List = Find<ScrollArea>("List");
    ElementPool<PassCard> PassCards{_originalCard, ElementPool<PassCard>::EOriginal::FirstPlace};
    Button& TryAllClearButton = Find<Button>("Button_ClearAll");
    Button& BuyPremiumPassButton = Find<Button>("Button_BuyPremium");
    LocalizationTextHelper& PricePremiumPassText = FindText("Button_BuyPremium/Text");
    LocalizationTextHelper& MileageText = FindText("Mileage/Text");

    // So many cards, made once and shown as the chosen group needs them. The laid-out card is the first of them.
    void CreatePassCard(int count) { PassCards.Reserve(count); }
};

// Shows one group of one of its two pass types at a time, claims its steps and sells its premium pass.
class BasePassPresenter : public Presenter<BasePassView> {
public:
    // The tab's two pass types.
    std::array<EPassType, 2> PassTypes() const { return _passTypes; }

protected:
    explicit BasePassPresenter(std::array<EPassType, 2> passTypes) : _passTypes(passTypes) {}

private:
    void OnInitialize() override;
    void OnRelease() override;

    void SetGroupByToggle(const Toggle* toggle);
    void ScrollToNextStep();
    void Refresh();
    void RefreshRedDots() const;
    void RefreshPremiumPanel();
    void RefreshClearAllButton();
    void UpdateCard(PassCard& card, int key);
    // Claims the step of one card, and shows what it paid.
    void TryClear(PassCard& card, int index);
    // Claims every card's step, and shows all that they paid in one popup.
    void ClearAll();
    void BuyPremium() const;
    Subscription CollectRewards();

    std::array<EPassType, 2> _passTypes;
    EPassType _currentPassType = EPassType::None;
    IOption<int> _currentGroup;
    IOption<Motion> _blinkBuilder;
    ItemCounts _temp;
    // A step that reaches its goal while the tab is open is claimable at once: its card as well as the red dots.
    Debouncer _progressedSubject{[] { return DelayFrames(3); }, [this] { Refresh(); }};
};

class PassTabView : public BasePassView {};

class PassTabPresenter : public BasePassPresenter {
public:
    using ViewType = PassTabView;

    PassTabPresenter() : BasePassPresenter({EPassType::LevelUp, EPassType::Stage}) {}
};

class DungeonPassTabView : public BasePassView {};

class DungeonPassTabPresenter : public BasePassPresenter {
public:
    using ViewType = DungeonPassTabView;

    DungeonPassTabPresenter() : BasePassPresenter({EPassType::DungeonTreasure, EPassType::DungeonEnchant}) {}
};

// The window that holds both pages; its layout links them.
class PassPopupView : public BasePopupView {};

class PassPopupPresenter : public Presenter<PassPopupView> {
private:
    void OnInitialize() override {}
};

}  // namespace lf
