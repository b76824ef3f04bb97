/*
 * Keeps the player's settings in two places: volumes and switches in the device's preferences, the
 * two push settings in the save. Awake reads the preferences once and then observes them, and a
 * change is written after a delay, or at once when the game pauses or quits. Load binds the push
 * settings anew for each loaded save. Logout and account deletion start here too, each behind a
 * dialog.
 */
#include "growth/profile/game_setting_system.h"

#include <array>

#include "app/localization/localization_manager.h"
#include "contracts/application_utils.h"
#include "contracts/dialog_events.h"
#include "contracts/inputter_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/platform/application.h"
#include "engine/platform/audio.h"
#include "engine/platform/preferences.h"
#include "online/client_manager.h"

namespace lf {
namespace {

// At 60 frames a second this is 5 seconds.
constexpr int QuietFramesBeforeWriting = 300;

constexpr int DeleteAccountQuestion = 1100027;
constexpr int LogoutQuestion = 1100028;
constexpr int SignedOutNotice = 1100048;
constexpr int DeleteAccountWord = 1100059;

// Preference keys with their settings.
constexpr std::array Volumes{
    std::pair{"SoundVolume", &GameSettingSystem::SoundVolum},
    std::pair{"MusicVolume", &GameSettingSystem::MusicVolum},
};
// Reading, writing and observing all loop over these pairs, so a new switch needs only its member
// and a line here. The text is the key in the preferences: under a changed key the stored value
// would no longer be found.
constexpr std::array Switches{
    std::pair{"IsVibration", &GameSettingSystem::IsVibration},
    std::pair{"IsEffect", &GameSettingSystem::IsEffect},
    std::pair{"IsDamage", &GameSettingSystem::IsDamage},
};

}  // namespace

GameSettingSystem::GameSettingSystem()
    : _preferenceWriter([] { return DelayFrames(QuietFramesBeforeWriting); }, [this] { WritePreferences(); }) {}

void GameSettingSystem::Awake() {
    // Comes first, so that the observers below start from the stored values and not from the
    // defaults.
    ReadPreferences();
    Life().Observe(SoundVolum, [](float volume) { Audio::SetVolume(EAudioTrack::Effects, volume); });
    Life().Observe(MusicVolum, [](float volume) { Audio::SetVolume(EAudioTrack::Music, volume); });

    const auto writeLater = [this] { _preferenceWriter.Poke(); };
    for (const auto& [key, volume] : Volumes) Life().Observe(this->*volume, writeLater);
    for (const auto& [key, isOn] : Switches) Life().Observe(this->*isOn, writeLater);
    const auto writeNow = [this] {
        // The pending values have to reach the preferences before Save, or the latest change would
        // be left out.
        _preferenceWriter.Flush();
        Preferences::Save();
    };
    Life().Observe(Application::OnQuitting(), writeNow);
    // Mobile systems can end a paused app without a quit notice, so pausing writes too.
    Life().Observe(Application::OnPaused(), writeNow);
}

void GameSettingSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Load(); });
}

// The device's settings were read once, in Awake: since then the values here are the newer ones.
void GameSettingSystem::Load() {
    // Drops the bindings of an earlier load, so that a setting is not bound twice.
    _bindings.Clear();
    _bindings.Add(SaveUtils::GetOrSetAndObserve(IsPush, save_keys::IsPush));
    _bindings.Add(SaveUtils::GetOrSetAndObserve(IsPushNight, save_keys::IsPushNight));
    TriggerEvent(OnConfigureGameSetting{});
}

void GameSettingSystem::ReadPreferences() {
    // The current value serves as the default, so a missing key leaves the setting as it is.
    for (const auto& [key, volume] : Volumes) (this->*volume).Set(Preferences::GetFloat(key, (this->*volume).Value()));
    // A switch is stored as a number: true is written as 1, and a stored number other than 1 reads
    // as false.
    for (const auto& [key, isOn] : Switches) (this->*isOn).Set(Preferences::GetInt(key, (this->*isOn).Value()) == 1);
}

void GameSettingSystem::WritePreferences() const {
    for (const auto& [key, volume] : Volumes) Preferences::SetFloat(key, (this->*volume).Value());
    for (const auto& [key, isOn] : Switches) Preferences::SetInt(key, (this->*isOn).Value());
}

void GameSettingSystem::Logout() {
    TriggerEvent(dialog_events::OnRequestShow{.Type = EWindowType::OkNo,
                                              .Description = LthEntry::New(LogoutQuestion),
                                              .OnOk = [this] { Life().Run(SignOut()); }});
}

// The scene runs on behind the last dialog, so play is halted and every system stays until the game quits.
Task<> GameSettingSystem::SignOut() {
    Time::SetTimeScale(0);
    // The save is awaited while the client is still signed in; Logout and Dispose follow once it
    // has finished.
    co_await SaveManager::TrySave();
    ClientManager::Instance().Logout();
    ClientManager::Instance().Dispose();
    ApplicationUtils::QuitWithMessage(SignedOutNotice);
}

void GameSettingSystem::DeleteAccount() {
    // Localized once and captured by value, so the question and the test use the same text, and
    // the condition can outlive this call. The match is exact, including case and spaces.
    const std::string word = LocalizationManager::Localize(DeleteAccountWord);
    TriggerEvent(InputterBuilder::Create()
                     .SetTitle(LthEntry::New(dialog_events::NoticeTitle))
                     .SetDesc(LthEntry::New(DeleteAccountQuestion, word))
                     .SetPlaceholder(LthEntry::New(DeleteAccountWord))
                     .SetOkCondition([word](const std::string& typed) { return typed == word; })
                     .SetOnYes([this](const std::string&) { Life().Run(SaveManager::TryDeleteAccount()); })
                     .Build());
}

}  // namespace lf
