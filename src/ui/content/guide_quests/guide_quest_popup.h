#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/guide_quests/guide_quest_system.h"
#include "data/tables/quest_tables.h"
#include "ui/content/missions/mission_card.h"
#include "ui/content/shop/shop_item_slot.h"
#include "ui/framework/screen.h"

namespace lf {

// The reward for having claimed so many quests of a group.
class GuideQuestBonus : public Widget {
public:
    Button& ReceiveButton = Require<Button>(*this);
    ShopRewardItemSlot& Reward = Find<ShopRewardItemSlot>("Reward");
    LocalizationTextHelper& Goal = FindText("Text_Goal");
    SceneObject& Check = Find("Select");
    SceneObject& Glow = Find("Glow");
};

// The list of one day, whose first card is the template of the others.
class GuideQuestDay : public Widget {
public:
    MissionCard& OriginalCard = Find<MissionCard>("MissionCard");
};

// A page of the guide-quest window, with a toggle and a list for each day.
class GuideQuestPopupView : public BaseView {
public:
    std::vector<GuideQuestBonus*> Bonuses = FindAll<GuideQuestBonus>();
    LocalizationTextHelper& BonusProgressText = FindText("Text_ClearCount");
    Slider& BonusProgressSlider = Find<Slider>("Bar_Bonus");
    BetterToggleGroup& DayToggles = Find<BetterToggleGroup>("Days");
    std::vector<GuideQuestDay*> Days = FindAll<GuideQuestDay>();
    Button& AllReceiveButton = Find<Button>("Button_ReceiveAll");

    // `counts[d]` cards for day d + 1: its template, then copies of it beside it. A day without quests shows none.
    void CreateCards(const std::vector<int>& counts);
    // All cards, day after day.
    const std::vector<MissionCard*>& MissionCards() const { return _cards; }

private:
    std::vector<MissionCard*> _cards;
};

// The quests and bonuses of one group. Every quest counts from the start, but a day pays only once it is open.
class GuideQuestPopupPresenter : public Presenter<GuideQuestPopupView> {
public:
    // The day chosen for the receive-all button; none until the day toggles tell one.
    std::optional<int> CurrentGroupOrder() const { return _currentGroupOrder; }
    // The badge names of the page start with it.
    const std::string& RedDotName() const { return _redDotName; }

    // Card i shows quest StartKey + i, and bonus button j the bonus StartRewardKey + j.
    int GetKey(int index) const { return _keys.StartKey + index; }
    int GetIndex(int key) const { return key - _keys.StartKey; }
    int GetRewardKey(int index) const { return _keys.StartRewardKey + index; }
    const GuideQuestField& PeekQuest(int index) const;

    // Claims the finished quests of the chosen day, once that day is open.
    void AllReceiveButton_OnClicked();

protected:
    GuideQuestPopupPresenter(GuideQuestSystem::GroupKeys keys, std::string redDotName)
        : _keys(keys), _redDotName(std::move(redDotName)) {}

private:
    void OnInitialize() override;

    void SetupBonusButton(GuideQuestBonus& bonus, int index);
    void SetupMissionCard(MissionCard& card, int index);
    void UpdateAll();
    void UpdateBonusProgress();
    void UpdateCard(int key);
    bool HasCard(int key) const;
    std::string BonusDot(int index) const;
    std::string CardDot(int key) const;

    GuideQuestSystem::GroupKeys _keys;
    std::string _redDotName;
    std::optional<int> _currentGroupOrder;
    // Raised after each refresh of the clear count, for the bonus buttons.
    Signal<> _onBonusProgressChanged;
};

class GqNewbie1TabView : public GuideQuestPopupView {};

class GqNewbie1TabPresenter : public GuideQuestPopupPresenter {
public:
    using ViewType = GqNewbie1TabView;

    GqNewbie1TabPresenter() : GuideQuestPopupPresenter(GuideQuestSystem::Beginner, "NEWBIE") {}
};

class GqNewbie2TabView : public GuideQuestPopupView {};

class GqNewbie2TabPresenter : public GuideQuestPopupPresenter {
public:
    using ViewType = GqNewbie2TabView;

    GqNewbie2TabPresenter() : GuideQuestPopupPresenter(GuideQuestSystem::Special, "SPECIAL") {}
};

// The window that holds both pages; its layout links them.
class GuideQuestWindowView : public BasePopupView {};

class GuideQuestWindowPresenter : public Presenter<GuideQuestWindowView> {
private:
    void OnInitialize() override {}
};

}  // namespace lf
