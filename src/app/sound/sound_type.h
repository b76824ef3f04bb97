#pragma once

#include <initializer_list>
#include <span>

#include <boost/describe/enum.hpp>

namespace lf {

// What a sound means, for code that does not care which clip says it.
enum class ESoundType {
    None,
    Click,
    Close,
    LevelUp,
    PopupOpen,
    Draw,
    RareDraw,
    Equip,
    Unequip,
    Reward,
    Upgrade,
    Success,
    Fail,
    StageBgm,
    StageEnter,
    StageClear,
    DungeonBgm,
    DungeonEnter,
    DungeonClear,
    Attack01,
    Attack02,
    Attack03,
    Skill01,
    Skill02,
    Skill03,
    Skill04,
    Skill05,
    Skill06,
    Skill07,
    Skill08,
    Skill09,
    Skill10,
    Skill11,
    Skill12,
    Hit,
    Dead,
    MobAttack,
    MobHit,
    MobDead
};
BOOST_DESCRIBE_ENUM(ESoundType, None, Click, Close, LevelUp, PopupOpen, Draw, RareDraw, Equip, Unequip, Reward, Upgrade,
                    Success, Fail, StageBgm, StageEnter, StageClear, DungeonBgm, DungeonEnter, DungeonClear, Attack01,
                    Attack02, Attack03, Skill01, Skill02, Skill03, Skill04, Skill05, Skill06, Skill07, Skill08, Skill09,
                    Skill10, Skill11, Skill12, Hit, Dead, MobAttack, MobHit, MobDead)

namespace SoundTypeUtils {

// Plays the kind's clip: the two music kinds on the music track, the rest as effects. False when it has no clip.
bool TryPlay(ESoundType soundType);
// Plays one of the kinds, picked at random.
bool TryRandPlay(std::span<const ESoundType> soundTypes);
inline bool TryRandPlay(std::initializer_list<ESoundType> soundTypes) { return TryRandPlay(std::span(soundTypes)); }

}  // namespace SoundTypeUtils
}  // namespace lf
