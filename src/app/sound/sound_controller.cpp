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

void SoundController::PlaySfxSound(ESounds sound) {
    const auto clip = GetSfxAudioClip(sound);
    if (!clip) return Log::Warning(fmt::format("[{}]Don't Have Sound : {}", "SoundController", ToText(sound)));

    const double now = Time::Now(EClock::Real);
    for (double& busyUntil : _busyUntil) {
        if (busyUntil > now) continue;
        busyUntil = now + clip->Length;
        return SoundUtils::Play(*clip, EAudioTrack::Effects, _sfxVolume);
    }
}

IOption<AudioClip> SoundController::GetSfxAudioClip(ESounds sound) const {
    return IsMusic(sound) ? std::nullopt : SoundLoadManager::Instance().GetClip(ToText(sound));
}

}  // namespace lf
