/*
 * Keeps a stack of buttons for the back key, shared by all helpers through PerRun. Enabling a
 * helper puts its button on top, and Back clicks the topmost visible one. Hiding a button does not
 * remove it; stale entries are dropped when Back or CleanNull meets them.
 */
#include "ui/framework/screens/backable_button_helper.h"

#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace lf {
namespace {

struct BackStack {
    std::vector<Ref<Button>> Buttons;
    std::int64_t HandledFrame = -1;
};

bool IsVisible(const Ref<Button>& button) { return button && button->Object().IsActiveInHierarchy(); }

}  // namespace

bool BackableButtonHelper::Back() {
    auto& buttons = PerRun<BackStack>().Buttons;
    while (!buttons.empty()) {
        const Ref<Button> button = buttons.back();
        // Popped before the click, whose handlers may push buttons themselves; hence also the copy
        // above.
        buttons.pop_back();
        if (!IsVisible(button)) continue;
        button->Clicked.Emit();
        return true;
    }
    return false;
}

void BackableButtonHelper::BackAll() {
    while (Back()) {
    }
}

int BackableButtonHelper::GetStackCount() {
    CleanNull();
    return static_cast<int>(PerRun<BackStack>().Buttons.size());
}

void BackableButtonHelper::CleanNull() { std::erase_if(PerRun<BackStack>().Buttons, std::not_fn(IsVisible)); }

void BackableButtonHelper::Debug() { CleanNull(); }

void BackableButtonHelper::OnEnable() {
    const Ref<Button> button = Object().RequireComponent<Button>();
    auto& buttons = PerRun<BackStack>().Buttons;
    // An entry from an earlier showing would have the button clicked twice, and so reopen or re-close its popup.
    std::erase(buttons, button);
    buttons.push_back(button);
}

void BackableButtonHelper::Update() {
    if (!Input::BackPressed()) return;
    // Several helpers may update in the frame of one press. The first stores the frame number and
    // goes back; the others find it and do nothing, so one press closes one popup.
    if (std::exchange(PerRun<BackStack>().HandledFrame, Time::FrameCount()) != Time::FrameCount()) Back();
}

}  // namespace lf
