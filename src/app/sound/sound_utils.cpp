/*
 * Starts clips on a track under one policy: music loops and fades over whatever the music track
 * held, while other tracks get the clip with only its volume set. The lookups by name and by type
 * both end in SoundUtils::Play, so that policy sits in one place.
 */
#include "app/sound/sound_utils.h"

#include "app/sound/sound_load_manager.h"
#include "engine/core/random.h"

namespace lf {
namespace {

constexpr float MusicCrossFadeSeconds = 0.6f;

}  // namespace

Audio::VoiceId SoundUtils::Play(const AudioClip& clip, EAudioTrack track, float volume) {
    if (track != EAudioTrack::Music) return Audio::Play(clip.Path, {.Track = track, .Volume = volume});
    // The stop is addressed to the whole track, not to one voice, so it has to come before the new
    // clip starts.
    Audio::Stop(track, MusicCrossFadeSeconds);
    return Audio::Play(clip.Path,
                       {.Track = track, .Volume = volume, .Loop = true, .FadeInSeconds = MusicCrossFadeSeconds});
}

bool SoundUtils::TryPlay(std::string_view soundName, EAudioTrack track) {
    const auto clip = SoundLoadManager::Instance().GetClip(soundName);
    if (clip) Play(*clip, track);
    return clip.has_value();
}

bool SoundTypeUtils::TryPlay(ESoundType soundType) {
    const bool isMusic = soundType == ESoundType::StageBgm || soundType == ESoundType::DungeonBgm;
    const auto clip = SoundLoadManager::Instance().GetClip(soundType);
    if (clip) SoundUtils::Play(*clip, isMusic ? EAudioTrack::Music : EAudioTrack::Effects);
    return clip.has_value();
}

bool SoundTypeUtils::TryRandPlay(std::span<const ESoundType> soundTypes) {
    // With no types, there is no element for the index below to pick.
    if (soundTypes.empty()) return false;
    return TryPlay(soundTypes[Random::Cosmetic().Range(0, static_cast<int>(soundTypes.size()))]);
}

}  // namespace lf
