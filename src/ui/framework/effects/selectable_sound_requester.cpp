/*
 * Plays one sound for the selectable on its own object, on press, on release or through the
 * long-press observer, as playType says. With no sound type it subscribes to nothing.
 */
#include "ui/framework/effects/selectable_sound_requester.h"

#include "engine/canvas/elements.h"
#include "ui/framework/screens/reactive_utils.h"

namespace lf {

SelectableSoundRequester::SelectableSoundRequester(const Props& props)
    : _soundType(EnumProp(props, "soundType", ESoundType::None)),
      _playType(EnumProp(props, "playType", EPlayType::Up)) {}

void SelectableSoundRequester::Awake() {
    if (_soundType == ESoundType::None) return;
    auto& selectable = Require<Selectable>(*this);
    const auto play = [this, &selectable] {
        // Asked at each play, so a control switched off after waking is silent.
        if (selectable.Interactable()) SoundTypeUtils::TryPlay(_soundType);
    };
    if (_playType == EPlayType::DownToUp) {
        // The same cooldown as the Stepper's held buttons.
        Life().Add(OnLongPressAsObservable(selectable, LongPressCooldownMs, play));
    } else {
        Life().Observe(_playType == EPlayType::Down ? selectable.PointerDown : selectable.PointerUp, play);
    }
}

}  // namespace lf
