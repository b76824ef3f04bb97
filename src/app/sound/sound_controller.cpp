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
    if (IsMusic(sound)) _music = SoundLoadManager::Instance().GetClip(ToText(sound));
    if (_music) SoundUtils::Play(*_music, EAudioTrack::Music, _bgmVolume);
}

void SoundController::PlaySfxSound(ESounds sound) {
    const auto clip = GetSfxAudioClip(sound);
    if (!clip) return Log::Warning(fmt::format("[{}]Don't Have Sound : {}", "SoundController", ToText(sound)));

    const double now = Time::Now(EClock::Real);
    for (int i = 0; i < Channels; ++i) {
        const int channel = (i + _channelIndex) % Channels;
        if (_busyUntil[channel] > now) continue;
        _channelIndex = channel;
        _busyUntil[channel] = now + clip->Length;
        return SoundUtils::Play(*clip, EAudioTrack::Effects, _channelVolumes[channel]);
    }
}

IOption<AudioClip> SoundController::GetSfxAudioClip(ESounds sound) const {
    return IsMusic(sound) ? std::nullopt : SoundLoadManager::Instance().GetClip(ToText(sound));
}

}  // namespace lf
