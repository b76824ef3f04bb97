#pragma once

#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screen.h"

namespace lf {

// The card of one kind of draw. Of the free, the advertisement and the paid single draw it shows one at a time.
class DrawingCard : public Widget {
public:
    CostButton& Draw01Button = Find<CostButton>("Button_Drawing01");
    CostButton& Draw10Button = Find<CostButton>("Button_Drawing10");
    Button& FreeDraw01Button = Find<Button>("Button_Drawing01_Free");
    Button& AdsDraw01Button = Find<Button>("Button_Drawing01_Ads");
    Button& HelpButton = Find<Button>("Button_Link");
    Button& BonusButton = Find<Button>("RewardBox/Button_Active");
    LocalizationTextHelper* const LockLevelText = FindOptionalText("Text_Lock");

    void ShowDrawsLeft(int freeLeft, int freePerDay, int adsLeft, int adsPerDay);
    void ShowLevel(int level, int maxLevel, int exp, int maxExp);
    void ShowBonus(bool canClaim);

    // Each setting redraws the experience bar and its text.
    int Exp() const { return _exp; }
    void SetExp(int exp);
    int MaxExp() const { return _maxExp; }
    void SetMaxExp(int maxExp);

private:
    void RefreshExpBar();

    int _exp = 0;
    int _maxExp = 0;
};

class DrawingTabView : public BaseView {
public:
    DrawingCard& CardOf(EDrawingItemTypes type) const { return Find<DrawingCard>("Card_" + ToText(type)); }
};

// The summon tab: sells draws, hands out the day's free ones, and pays the rewards of the drawing levels.
class DrawingTabPresenter : public Presenter<DrawingTabView> {
public:
    struct Kind;

private:
    void OnInitialize() override;
    void SetupCard(const Kind& kind);
    void Refresh() const;
};

}  // namespace lf
