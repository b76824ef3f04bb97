/*
 * Sends click sounds to the shared SoundController and ties a button's signal to an action with
 * its sound.
 */
#include "app/sound/button_sounds.h"

#include "app/sound/sound_controller.h"

namespace lf::Utils {

void OnNormalSound() { SoundController::Instance().PlaySfxSound(ESounds::UI_Button_Click); }

void OnGrowthSound() { SoundController::Instance().PlaySfxSound(ESounds::UI_Growth_Click); }

Subscription BindButton(const Signal<>& clicked, std::function<void()> action, ClickType clickType) {
    // The handler owns the action, so the caller's function object need not outlive this call.
    return clicked.Subscribe([action = std::move(action), clickType] {
        action();
        clickType == ClickType::Growth ? OnGrowthSound() : OnNormalSound();
    });
}

}  // namespace lf::Utils
