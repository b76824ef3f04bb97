#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace lf {

enum class EAudioTrack { Music, Effects };

struct PlayOptions {
    EAudioTrack Track = EAudioTrack::Effects;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    float FadeInSeconds = 0;
};

// Mixes clips (16-bit mono WAV assets) on two tracks. Until a speaker is connected it only checks and announces them.
namespace Audio {

inline constexpr int SampleRate = 44100;

// Names one play of a clip; 0 names none.
using VoiceId = std::uint64_t;

// A missing or malformed clip is logged as an error. The play has an id only while clips are being mixed.
VoiceId Play(std::string_view path, const PlayOptions& options = {});
// Of that play alone, from its next sample on; a play that has ended is left alone.
void SetVoiceVolume(VoiceId voice, float volume);
void Stop(EAudioTrack track, float fadeOutSeconds = 0);
void SetVolume(EAudioTrack track, float volume);
float Volume(EAudioTrack track);
// Silences every track and leaves their volumes as they are.
void SetMuted(bool isMuted);
bool IsMuted();
// In seconds. Throws for a missing or malformed clip.
double Length(std::string_view path);
// Emits the path of each clip that is asked for.
Signal<std::string>& OnPlayed();

// Opens the default output device, or stays silent when there is none. Needs a Qt application.
void ConnectSpeaker();

// For an output: from StartMixing on, clips are kept until Mix has played them out.
void StartMixing();
void Mix(std::span<std::int16_t> samples);

}  // namespace Audio

}  // namespace lf
