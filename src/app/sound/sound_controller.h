#pragma once

#include <array>
#include <thread>

#include "app/sound/sound_load_manager.h"

namespace lf {

// Each has the clip of the same name.
enum class ESounds {
    UI_Button_Click,
    UI_Growth_Click,
    UI_Open_Popup,
    StageBGM,
    StageEnter,
    StageClear,
    DungeonBGM,
    DungeonEnter,
    DungeonClear,
    PlayerCombo1,
    PlayerCombo2,
    PlayerCombo3,
    PlayerGetHit,
    PlayerDeath,
    MonsterAttack,
    MonsterGetHit,
    MonsterDeath,
    DrawingEffect,
    DrawingGradeEffect,
    GetItem,
    EquipItem,
    GetReward
};
BOOST_DESCRIBE_ENUM(ESounds, UI_Button_Click, UI_Growth_Click, UI_Open_Popup, StageBGM, StageEnter, StageClear,
                    DungeonBGM, DungeonEnter, DungeonClear, PlayerCombo1, PlayerCombo2, PlayerCombo3, PlayerGetHit,
                    PlayerDeath, MonsterAttack, MonsterGetHit, MonsterDeath, DrawingEffect, DrawingGradeEffect, GetItem,
                    EquipItem, GetReward)

// Plays the sounds of buttons on a ring of a few channels, so that hammering one never piles up a din: with every
// channel busy a request is dropped. It has a music source of its own as well.
class SoundController {
public:
    static constexpr int Channels = 4;

    static SoundController& Instance();

    // StageBGM and DungeonBGM choose the music; anything else starts the last one again.
    void PlayBackGround(ESounds sound);
    void PlaySfxSound(ESounds sound);
    // None for music.
    IOption<AudioClip> GetSfxAudioClip(ESounds sound) const;

    // The mixer fixes a clip's volume when it starts, so the music takes this from its next start.
    void SetBGMSoundVolume(float volume) { _bgmVolume = volume; }
    // Of every channel; the volume they were made with stays as it was.
    void SetSfxSoundVolume(float volume) { _channelVolumes.fill(volume); }
    float ChannelVolume(int channel) const { return _channelVolumes.at(channel); }

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

private:
    IOption<AudioClip> _music;
    float _bgmVolume = 1;
    std::array<double, Channels> _busyUntil{};  // On the real clock.
    std::array<float, Channels> _channelVolumes = [] {
        std::array<float, Channels> volumes;
        volumes.fill(1);
        return volumes;
    }();
    // The channel used last: each search starts there.
    int _channelIndex = 0;
    std::thread::id _mainThread = std::this_thread::get_id();
};

}  // namespace lf
