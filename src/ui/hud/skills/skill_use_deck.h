#pragma once

#include <vector>

#include "ui/hud/skills/skill_use_deck_slot.h"

namespace lf {

// The skill bar. While it runs it shows the cool-downs and asks for the next ready skill, at most once a second.
class SkillUseDeckView : public BaseView {
public:
    // Decks count from 1 in the order of the layout, a deck's places from 0.
    std::vector<Toggle*> Toggles = FindAll<Toggle>("Decks");
    std::vector<SkillUseDeckSlot*> Slots = FindAll<SkillUseDeckSlot>();

    // Also makes every skill on the bar ready.
    void Paues();
    void ReStart();

private:
    static constexpr float SecondsBetweenUses = 1;

    void Update() override;

    bool _isRunning = true;
    float _timer = SecondsBetweenUses;
    size_t _lastUsedSlotIndex = 0;
};

// Fills the skill bar from the current deck, switches decks, and rests the bar between fights.
class SkillUseDeckPresenter : public Presenter<SkillUseDeckView> {
public:
    struct OnReqeustSwitchUseSkillDeck {
        int SkillDeckIndex = 0;
    };

private:
    void OnInitialize() override;
    void SetupSlots() const;
};

class SkillAutoView : public BaseView {
public:
    Toggle& AutoToggle = Find<Toggle>("Toggle_Auto");
    SceneObject& OnMode = Find("On");
    SceneObject& OffMode = Find("Off");
};

// The switch that lets the skill bar fire by itself.
class SkillAutoPresenter : public Presenter<SkillAutoView> {
private:
    void OnInitialize() override;
};

void RegisterSkillBar(ComponentRegistry& registry);

}  // namespace lf
