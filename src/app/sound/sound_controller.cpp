/*
 * Plays music and button sounds by ESounds value, whose text is the name of the clip. Effects must
 * find a free channel first, while music goes straight out and keeps its voice for later volume
 * changes.
 */
#include "app/sound/sound_controller.h"

#include "app/sound/sound_utils.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "foundation/to_text.h"

namespace lf {
namespace {

bool IsMusic(ESounds sound) { return sound == ESounds::StageBGM || sound == ESounds::DungeonBGM; }

}  // namespace

SoundController& SoundController::Instance() { return PerRun<SoundController>(); }

void SoundController::PlayBackGround(ESounds sound) {
    // Any other sound leaves _music as it was, so the last music restarts, or nothing plays if
    // there was none.
    if (IsMusic(sound)) _music = SoundLoadManager::Instance().GetClip(ToText(sound));
    if (_music) _bgmPlayer = SoundUtils::Play(*_music, EAudioTrack::Music, _bgmVolume);
}

void SoundController::PlaySfxSound(ESounds sound) {
    const auto clip = GetSfxAudioClip(sound);
    if (!clip) return Log::Warning(fmt::format("[{}]Don't Have Sound : {}", "SoundController", ToText(sound)));

    for (int i = 0; i < Channels; ++i) {
        // After channel 2 was used, the search tries 2, 3, 0 and 1.
        const int channel = (i + _channelIndex) % Channels;
        SfxPlayer& player = _sfxPlayers[channel];
        if (player.IsPlaying()) continue;
        _channelIndex = channel;
        // A channel only keeps time: it counts as busy for the clip's length and learns nothing
        // from the voice itself.
        player.BusyUntil = Time::Now(EClock::Real) + clip->Length;
        SoundUtils::Play(*clip, EAudioTrack::Effects, player.Volume);
        return;
    }
}

void SoundController::SetBGMSoundVolume(float volume) {
    _bgmVolume = volume;
    Audio::SetVoiceVolume(_bgmPlayer, volume);
}

void SoundController::SetSfxSoundVolume(float volume) {
    for (SfxPlayer& player : _sfxPlayers) player.Volume = volume;
}

bool SoundController::SfxPlayer::IsPlaying() const { return BusyUntil > Time::Now(EClock::Real); }

IOption<AudioClip> SoundController::GetSfxAudioClip(ESounds sound) const {
    return IsMusic(sound) ? std::nullopt : SoundLoadManager::Instance().GetClip(ToText(sound));
}

}  // namespace lf
