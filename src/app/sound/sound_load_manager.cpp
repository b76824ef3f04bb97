/*
 * Builds an index of the sound files and answers lookups by name or by kind. The constructor lists
 * the files and measures each one's length, so lookups need no file access. A kind is first turned
 * into a name through GuiSounds and then looked up like any other name.
 */
#include "app/sound/sound_load_manager.h"

#include <filesystem>

#include "engine/core/per_run.h"
#include "engine/platform/assets.h"
#include "engine/platform/audio.h"
#include "sound_names.h"

namespace lf {
namespace {

// Every kind but None has a row; a new kind without one would have no clip. The names are
// constants, so a row for a name that has no constant does not compile.
constexpr std::pair<ESoundType, const char*> GuiSounds[] = {
    {ESoundType::Click, SoundNames::UI_Button_Click},
    {ESoundType::Close, SoundNames::UI_Close},
    {ESoundType::LevelUp, SoundNames::LevelUp},
    {ESoundType::PopupOpen, SoundNames::UI_Open_Popup},
    {ESoundType::Draw, SoundNames::DrawingEffect},
    {ESoundType::RareDraw, SoundNames::DrawingGradeEffect},
    {ESoundType::Equip, SoundNames::EquipItem},
    {ESoundType::Unequip, SoundNames::UnequipItem},
    {ESoundType::Reward, SoundNames::GetReward},
    {ESoundType::Upgrade, SoundNames::Upgrade},
    {ESoundType::Success, SoundNames::Success},
    {ESoundType::Fail, SoundNames::Fail},
    {ESoundType::StageBgm, SoundNames::StageBGM},
    {ESoundType::StageEnter, SoundNames::StageEnter},
    {ESoundType::StageClear, SoundNames::StageClear},
    {ESoundType::DungeonBgm, SoundNames::DungeonBGM},
    {ESoundType::DungeonEnter, SoundNames::DungeonEnter},
    {ESoundType::DungeonClear, SoundNames::DungeonClear},
    {ESoundType::Attack01, SoundNames::PlayerCombo1},
    {ESoundType::Attack02, SoundNames::PlayerCombo2},
    {ESoundType::Attack03, SoundNames::PlayerCombo3},
    {ESoundType::Skill01, SoundNames::Skill_RedImpact},
    {ESoundType::Skill02, SoundNames::Skill_LightningStrike},
    {ESoundType::Skill03, SoundNames::Skill_FireBullets},
    {ESoundType::Skill04, SoundNames::Skill_WaterSplash},
    {ESoundType::Skill05, SoundNames::Skill_VenomSlash},
    {ESoundType::Skill06, SoundNames::Skill_Incinerate},
    {ESoundType::Skill07, SoundNames::Skill_Bomb},
    {ESoundType::Skill08, SoundNames::Skill_Galaxy},
    {ESoundType::Skill09, SoundNames::Skill_DarkOrb},
    {ESoundType::Skill10, SoundNames::Skill_Electricity},
    {ESoundType::Skill11, SoundNames::Skill_FireTornado},
    {ESoundType::Skill12, SoundNames::Skill_Shield},
    {ESoundType::Hit, SoundNames::PlayerGetHit},
    {ESoundType::Dead, SoundNames::PlayerDeath},
    {ESoundType::MobAttack, SoundNames::MonsterAttack},
    {ESoundType::MobHit, SoundNames::MonsterGetHit},
    {ESoundType::MobDead, SoundNames::MonsterDeath},
};

}  // namespace

SoundLoadManager::SoundLoadManager() {
    for (const std::string& path : Assets::List("sounds")) {
        // The key is the file name without folder or extension: "sounds/ui/UI_Close.wav" becomes
        // "UI_Close". Two files with the same stem share one entry, and the one listed later wins.
        _sounds[std::filesystem::path(path).stem()] = {path, Audio::Length(path)};
    }
}

const SoundLoadManager& SoundLoadManager::Instance() { return PerRun<SoundLoadManager>(); }

IOption<AudioClip> SoundLoadManager::GetClip(std::string_view clipName) const {
    return OptionUtils::Get(_sounds, std::string(clipName));
}

IOption<AudioClip> SoundLoadManager::GetClip(ESoundType soundType) const {
    for (const auto& [type, name] : GuiSounds) {
        // The first row for a kind decides. The result is still empty when the row's name has no
        // file.
        if (type == soundType) return GetClip(name);
    }
    return std::nullopt;
}

}  // namespace lf
