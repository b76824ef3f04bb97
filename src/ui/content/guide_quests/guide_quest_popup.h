#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/guide_quests/guide_quest_system.h"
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

// The cards of one day.
class GuideQuestDay : public Widget {
public:
    ElementPool<MissionCard> Cards{Find<MissionCard>("MissionCard")};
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
};

// The quests and bonuses of one group. Every quest counts from the start, but a day pays only once it is open.
class GuideQuestPopupPresenter : public Presenter<GuideQuestPopupView> {
protected:
    GuideQuestPopupPresenter(GuideQuestSystem::GroupKeys keys, std::string redDotName)
        : _keys(keys), _redDotName(std::move(redDotName)) {}

private:
    void OnInitialize() override;

    void SetupBonusButton(int index);
    void SetupMissionCard(int key);
    void UpdateAll();
    void UpdateBonusProgress();
    void UpdateCard(int key);
    void ReceiveAll();
    std::string BonusDot(int index) const;
    std::string CardDot(int key) const;

    GuideQuestSystem::GroupKeys _keys;
    std::string _redDotName;
    // By quest key.
    std::map<int, MissionCard*> _cards;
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
