#pragma once

#include <array>
#include <thread>

#include "app/sound/sound_load_manager.h"
#include "engine/platform/audio.h"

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

    // Of the music playing now and of the music to come.
    void SetBGMSoundVolume(float volume);
    // Of every channel; the volume they were made with stays as it was.
    void SetSfxSoundVolume(float volume);
    float ChannelVolume(int channel) const { return _sfxPlayers.at(channel).Volume; }

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

private:
    // One effect channel: it is playing until its clip has run out.
    struct SfxPlayer {
        bool IsPlaying() const;

        double BusyUntil = 0;  // On the real clock.
        float Volume = 1;
    };

    IOption<AudioClip> _music;
    Audio::VoiceId _bgmPlayer = 0;
    float _bgmVolume = 1;
    std::array<SfxPlayer, Channels> _sfxPlayers{};
    // The channel used last: each search starts there.
    int _channelIndex = 0;
    std::thread::id _mainThread = std::this_thread::get_id();
};

}  // namespace lf
