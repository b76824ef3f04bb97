#pragma once

#include <array>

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

// Plays the sounds of buttons on a few channels, so that hammering one never piles up a din: with every channel busy
// a request is dropped.
class SoundController {
public:
    static constexpr int Channels = 4;

    static SoundController& Instance();

    void PlaySfxSound(ESounds sound);
    // None for music.
    IOption<AudioClip> GetSfxAudioClip(ESounds sound) const;

private:
    std::array<double, Channels> _busyUntil{};  // On the real clock.
    float _sfxVolume = 1;
};

}  // namespace lf
