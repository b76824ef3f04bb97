#pragma once

#include <array>

#include "contracts/completion_types.h"
#include "engine/core/debouncer.h"
#include "foundation/option.h"
#include "ui/content/passes/pass_card.h"

namespace lf {

// A page of the pass window. Its group toggles are named Tap_Pass_<type><group>.
class BasePassView : public BaseView {
public:
    BetterToggleGroup& GroupToggleGroup = Find<BetterToggleGroup>("Groups");
    ScrollArea& List = Find<ScrollArea>("List");
    ElementPool<PassCard> PassCards{Find<PassCard>("PassCard")};
    Button& TryAllClearButton = Find<Button>("Button_ClearAll");
    Button& BuyPremiumPassButton = Find<Button>("Button_BuyPremium");
    LocalizationTextHelper& PricePremiumPassText = FindText("Button_BuyPremium/Text");
    LocalizationTextHelper& MileageText = FindText("Mileage/Text");
};

// Shows one group of one of its two pass types at a time, claims its steps and sells its premium pass.
class BasePassPresenter : public Presenter<BasePassView> {
protected:
    explicit BasePassPresenter(std::array<EPassType, 2> passTypes) : _passTypes(passTypes) {}

    // The two kinds of pass that the tab pages between.
    const std::array<EPassType, 2>& PassTypes() const { return _passTypes; }

private:
    struct Selection {
        EPassType Type{};
        int Group = 0;
    };

    void OnInitialize() override;
    void OnRelease() override { _refreshWhenQuiet.Cancel(); }

    void SetGroupByToggle(const Toggle* toggle);
    void ScrollToNextStep();
    void Refresh();
    void RefreshRedDots() const;
    void RefreshPremiumPanel();
    // Claims the steps of so many cards, and shows all that they paid in one popup.
    void TryClear(int firstCard, int count);
    void BuyPremium() const;

    std::array<EPassType, 2> _passTypes;
    IOption<Selection> _current;
    Debouncer _refreshWhenQuiet{[] { return DelayFrames(3); }, [this] { Refresh(); }};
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
