#pragma once

#include <string_view>

#include "engine/platform/audio.h"

namespace lf {

struct AudioClip;

// Plays clips by name. Each answers false, and logs nothing, for a name that the registry lacks.
namespace SoundUtils {

// Music loops, and takes over from the music before it.
Audio::VoiceId Play(const AudioClip& clip, EAudioTrack track, float volume = 1);

bool TryPlay(std::string_view soundName, EAudioTrack track);
inline bool TryPlayBgm(std::string_view soundName) { return TryPlay(soundName, EAudioTrack::Music); }
inline bool TryPlaySfx(std::string_view soundName) { return TryPlay(soundName, EAudioTrack::Effects); }

}  // namespace SoundUtils
}  // namespace lf
