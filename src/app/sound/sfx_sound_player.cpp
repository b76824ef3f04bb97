/*
 * Turns props into a list of clip names and a list of timed steps, and plays them on request.
 * PlaySound picks the way: sequence, random or all. Sequences run as tasks on the component's
 * Life, while single sounds go straight to SoundUtils.
 */
#include "app/sound/sfx_sound_player.h"

#include "app/sound/sound_load_manager.h"
#include "app/sound/sound_utils.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"

namespace lf {
namespace {

std::vector<std::string> NamesIn(const Props& props) { return props.value("sounds", std::vector<std::string>{}); }

std::string_view Pick(const std::vector<std::string>& names, bool isRandom) {
    // An empty list has no first name to index, so it yields an empty one.
    if (names.empty()) return {};
    return names[isRandom ? Random::Cosmetic().Range(0, static_cast<int>(names.size())) : 0];
}

}  // namespace

SfxSoundPlayer::SfxSoundPlayer(const Props& props)
    : _soundNames(NamesIn(props)), _isRandom(props.value("random", false)) {
    for (const Props& step : props.value("sequence", Props::array())) {
        _sequence.push_back({NamesIn(step), step.value("delay", 0.0f)});
    }
}

void SfxSoundPlayer::PlaySound() {
    // A configured sequence wins over "sounds"; "random" then only picks within each step.
    if (!_sequence.empty()) return PlaySoundSequencer();
    _isRandom ? PlaySoundRandom() : PlaySoundAll();
}

void SfxSoundPlayer::PlaySound(EAudioTrack track) const { SoundUtils::TryPlay(Pick(_soundNames, true), track); }

void SfxSoundPlayer::PlaySound(std::string_view sfxName) const { SoundUtils::TryPlaySfx(sfxName); }

void SfxSoundPlayer::PlaySoundAll() const {
    for (const std::string& name : _soundNames) {
        if (!SoundUtils::TryPlaySfx(name)) return;
    }
}

void SfxSoundPlayer::PlaySoundSequencer() { Life().Run(PlaySteps(_sequence, _isRandom)); }

void SfxSoundPlayer::PlaySoundSequencer(std::vector<std::string> sounds) {
    Life().Run(_isRandom ? PlaySequencerRandom() : PlaySequencer(std::move(sounds)));
}

// Takes the list by value, so the coroutine keeps its own names across the waits.
Task<> SfxSoundPlayer::PlaySequencer(std::vector<std::string> sounds) {
    for (const std::string& name : sounds) {
        const auto clip = SoundLoadManager::Instance().GetClip(name);
        if (!clip) co_return;
        SoundUtils::Play(*clip, EAudioTrack::Effects);
        co_await Delay(clip->Length);
    }
}

Task<> SfxSoundPlayer::PlaySteps(std::vector<SoundSequence> steps, bool isRandom) {
    for (const SoundSequence& step : steps) {
        if (!SoundUtils::TryPlaySfx(Pick(step.SoundNames, isRandom))) co_return;
        // The delay counts from the start of the step's sound, not its end: with 0.3, the next
        // step begins 0.3 seconds later even if the clip is still playing.
        co_await Delay(step.DelayNextSoundPlayTimer);
    }
}

}  // namespace lf
