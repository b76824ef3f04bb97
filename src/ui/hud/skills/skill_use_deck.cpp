/*
 * Runs the skill bar. In each frame the view brings the cool-downs up to date and, when enough
 * time has passed, offers a use to the slots in turn until one accepts. The presenter fills the
 * slots at the start, on a deck switch and shortly after a confirmed edit, and stage and dungeon
 * events start or rest the view. A deck toggle only raises a request, which the presenter itself
 * answers.
 */
#include "ui/hud/skills/skill_use_deck.h"

#include "app/scenes/startup_state.h"
#include "battle/cutscene/cutscene_system.h"
#include "contracts/dungeon_events.h"
#include "contracts/stage_events.h"
#include "growth/skills/skill_system.h"
#include "ui/growth/skills/skill_equip_popup.h"

namespace lf {
namespace {

// The skill system hears of a confirmed edit after the bar does.
constexpr double SecondsUntilDecksAreCopied = 0.2;

}  // namespace

void SkillUseDeckView::Paues() {
    _isRunning = false;
    _timer = 0;
    for (SkillUseDeckSlot* slot : Slots) slot->ResetTimer();
}

void SkillUseDeckView::ReStart() {
    _isRunning = true;
    // The wait counts as already served, so the first use can come in the next frame and not a
    // second later.
    _timer = SecondsBetweenUses;
}

void SkillUseDeckView::Update() {
    if (!_isRunning || !StartupState::IsLoadCompleted()) return;
    for (SkillUseDeckSlot* slot : Slots) slot->UpdateTimer();

    _timer += Time::DeltaTime();
    // The timer also grows during a cutscene, so a use can follow as soon as it ends.
    if (_timer <= SecondsBetweenUses || CutsceneSystem::IsAnyPlaying()) return;
    for (size_t tried = 0; tried < Slots.size(); ++tried) {
        // Begins with the slot used last and wraps around: with 6 slots and 4 used last, the order
        // is 4, 5, 0, 1, 2, 3. If none accepts, the timer is not reset and the search is repeated
        // in the next frame.
        const size_t index = (_lastUsedSlotIndex + tried) % Slots.size();
        if (!Slots[index]->UseSkill()) continue;
        _lastUsedSlotIndex = index;
        _timer = 0;
        return;
    }
}

void SkillUseDeckPresenter::OnInitialize() {
    SetupSlots();
    for (SkillUseDeckSlot* slot : View().Slots) {
        OnClick(slot->EquippedButton, [slot] { slot->OnUseSkill(); });
        OnClick(slot->UnequippedButton, [] { TriggerEvent(SkillEquipPopupPresenter::OnRequestOpenSkillEquipPopup{}); });
    }
    for (int deckIndex = 1; Toggle * toggle : View().Toggles) {
        // Set before the observer is attached, so that showing the current deck raises no request
        // to switch to it. The index only moves on in the capture below, after this comparison.
        if (deckIndex == SkillSystem::Instance().CurrentSkillDeckIndex.Value()) toggle->SetIsOn(true);
        Observe(toggle->ValueChanged, [request = OnReqeustSwitchUseSkillDeck{deckIndex++}](bool isOn) {
            if (isOn) TriggerEvent(request);
        });
    }

    Listen<OnReqeustSwitchUseSkillDeck>([this](const OnReqeustSwitchUseSkillDeck& request) {
        SkillSystem::Instance().CurrentSkillDeckIndex.Set(request.SkillDeckIndex);
        SetupSlots();
    });
    Listen<SkillSystem::OnConfirmSkillDeck>(
        [this] { Run(After(SecondsUntilDecksAreCopied, [this] { SetupSlots(); })); });
    Listen<stage_events::OnStageChanged>([this] { View().ReStart(); });
    Listen<stage_events::OnStageEnded>([this] { View().Paues(); });
    Listen<dungeon_events::OnEndedDungeon>([this] { View().Paues(); });
}

void SkillUseDeckPresenter::SetupSlots() const {
    auto& skills = SkillSystem::Instance();
    const SkillSystem::Deck* deck = skills.GetCurrentSkillDeck();
    for (int place = 0; SkillUseDeckSlot * slot : View().Slots) {
        const int* key = deck ? deck->Find(place++) : nullptr;
        CharacterSkill* skill = key ? skills.GetSkill(*key) : nullptr;
        // Has to come first: unlocking shows the equipped button, which SetSkill relies on and
        // SetEmptySkill hides again.
        slot->SetIsLocked(false);
        skill ? slot->SetSkill(*skill) : slot->SetEmptySkill();
    }
}

void SkillAutoPresenter::OnInitialize() {
    Observe(SkillSystem::Instance().IsAutoSkill, [this](bool isAuto) {
        View().AutoToggle.SetIsOnWithoutNotify(isAuto);
        SetShow(View().OnMode, isAuto);
        SetShow(View().OffMode, !isAuto);
    });
    Observe(View().AutoToggle.ValueChanged, [](bool isOn) { SkillSystem::Instance().IsAutoSkill.Set(isOn); });
}

void RegisterSkillBar(ComponentRegistry& registry) {
    registry.Add<SkillUseDeckSlot>();
    RegisterScreens<SkillUseDeckPresenter, SkillAutoPresenter>(registry);
}

}  // namespace lf
