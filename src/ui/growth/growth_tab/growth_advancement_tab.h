#pragma once

#include "ui/framework/screen.h"

namespace lf {

struct AdvancementDataField;

// One advancement step: its badge, its bonuses and the button that starts its duel.
class AdvancementCard : public Widget {
public:
    SceneObject& LockBox = Find("Lock");
    Button& StartButton = Find<Button>("Button_Start");
    LocalizationTextHelper& ConditionText = FindText("Text_Condition");

    // `index` is the step's place on the ladder, from 0. Also names the card's object, as in "Card_12".
    void SetStep(const AdvancementDataField& step, int index);
    const AdvancementDataField& Step() const { return *_step; }
    int DungeonKey() const;

private:
    const AdvancementDataField* _step = nullptr;
};

class GrowthAdvancementTabView : public BaseView {
public:
    ScrollArea& Row = Find<ScrollArea>("Steps");
    ElementPool<AdvancementCard> Cards{Find<AdvancementCard>("Card")};
};

// The advancement page: a row of steps, taken in order. Which are cleared is read once, as a duel changes the scene.
class GrowthAdvancementTabPresenter : public Presenter<GrowthAdvancementTabView> {
private:
    void OnInitialize() override;
    void SetupCard(AdvancementCard& card, bool isReached);
    void UpdateConditions();
    void Start(const AdvancementCard& card);
    Task<> ScrollToNextStep();

    bool _isMainScene = false;
};

}  // namespace lf
