#pragma once

#include "engine/core/debouncer.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"

namespace lf {

// The player's settings, and the two account actions of the settings popup. Screens set the values directly.
class GameSettingSystem : public PersistentSingleton<GameSettingSystem> {
public:
    // The values have been loaded.
    struct OnConfigureGameSetting {};
    // The settings popup has changed one.
    struct OnUpdateGameSetting {};

    GameSettingSystem();

    // These two follow the save.
    Reactive<bool> IsPush{true};
    Reactive<bool> IsPushNight{true};
    // The others belong to the device.
    Reactive<float> SoundVolum{0.5f};
    Reactive<float> MusicVolum{0.5f};
    Reactive<bool> IsVibration{true};
    Reactive<bool> IsEffect{true};
    Reactive<bool> IsDamage{true};  // floating damage numbers

    // Both ask first, and end the game when they are done.
    void Logout();
    void DeleteAccount();

private:
    void Awake() override;
    void OnEnable() override;
    void Load();
    void ReadPreferences();
    void WritePreferences() const;
    Task<> SignOut();

    // A slider that is dragged changes its value in every frame.
    Debouncer _preferenceWriter;
    Scope _bindings;
};

}  // namespace lf
