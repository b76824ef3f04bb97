/*
 * Turns WAV assets into voices and sums these into blocks of 16-bit mono samples. Play checks the
 * clip, announces it and, once StartMixing has been called, adds a Voice; Mix then pulls one
 * sample at a time from each voice and drops those that are over. Stop only starts a fade, so the
 * voices leave in a later Mix. All calls share the run's one Mixer.
 */
#include "engine/platform/audio.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/assets.h"

namespace lf {
namespace {

constexpr std::size_t MostVoices = 24;

template <class T>
T ReadAt(std::string_view bytes, std::size_t offset) {
    // Copied because the offset into the bytes need not be aligned for T.
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

struct Clip {
    std::size_t Length() const { return samples.size() / 2; }
    // The index wraps, so a loop blends its last sample into its first. Length must not be 0 here,
    // which ReadClip ensures by asking for at least one sample after the header.
    float At(std::size_t index) const { return ReadAt<std::int16_t>(samples, index % Length() * 2); }

    std::string_view samples;
    std::uint32_t rate = 0;
};

// Reads the canonical 44-byte header, which is what our generator writes.
Clip ReadClip(std::string_view path) {
    constexpr std::size_t HeaderSize = 44, ChannelsAt = 22, RateAt = 24, BitsAt = 34, DataTagAt = 36;
    const std::string_view file = Assets::Read(path);
    if (file.size() < HeaderSize + 2 || !file.starts_with("RIFF") || file.substr(DataTagAt, 4) != "data" ||
        ReadAt<std::uint16_t>(file, ChannelsAt) != 1 || ReadAt<std::uint16_t>(file, BitsAt) != 16) {
        throw std::runtime_error(fmt::format("{} is not a 16-bit mono WAV file", path));
    }
    return {file.substr(HeaderSize), ReadAt<std::uint32_t>(file, RateAt)};
}

struct Voice {
    // A clip that does not loop ends one sample early, since NextSample also reads the sample
    // after the position. A fade of 0 ends a voice only while fading out, as a new voice starts at
    // 0 too.
    bool IsOver() const { return (!options.Loop && position >= clip.Length() - 1) || (fade <= 0 && fadeStep < 0); }

    float NextSample() {
        const auto index = static_cast<std::size_t>(position);
        const float sample = std::lerp(clip.At(index), clip.At(index + 1), static_cast<float>(position - index));
        // The position counts in the clip's own samples: a 22050 Hz clip at pitch 1 moves on by
        // 0.5 for each output sample, and NextSample blends the two neighbours.
        position += static_cast<double>(options.Pitch) * clip.rate / Audio::SampleRate;
        fade = std::clamp(fade + fadeStep, 0.0f, 1.0f);
        return sample * fade * options.Volume;
    }

    Clip clip;
    PlayOptions options;
    Audio::VoiceId id = 0;
    float fadeStep = 1;
    float fade = 0;
    double position = 0;
};

struct Mixer {
    std::vector<Voice> voices;
    std::array<float, 2> volumes{1, 1};
    Signal<std::string> played;
    Audio::VoiceId lastId = 0;
    bool isMixing = false;
    bool isMuted = false;
};

// The change of fade per output sample: 0.5 seconds give 1/22050. Zero seconds give 1, a full fade
// within a single sample and no division by zero.
float FadeStep(float seconds) { return 1 / std::max(seconds * Audio::SampleRate, 1.0f); }

}  // namespace

Audio::VoiceId Audio::Play(std::string_view path, const PlayOptions& options) {
    VoiceId id = 0;
    Log::Guard("Playing a sound", [&] {
        auto& mixer = PerRun<Mixer>();
        // Read before the signal and before the check for mixing, so a bad clip is reported even
        // without a speaker and is never announced.
        const Clip clip = ReadClip(path);
        mixer.played.Emit(std::string(path));
        if (!mixer.isMixing) return;
        // New voices are added at the back, so the first that does not loop is the oldest. If all
        // of them loop, none is dropped and the list grows past the limit.
        if (mixer.voices.size() >= MostVoices) {
            const auto oldest =
                std::ranges::find(mixer.voices, false, [](const Voice& voice) { return voice.options.Loop; });
            if (oldest != mixer.voices.end()) mixer.voices.erase(oldest);
        }
        id = ++mixer.lastId;
        mixer.voices.push_back({clip, options, id, FadeStep(options.FadeInSeconds)});
    });
    return id;
}

void Audio::SetVoiceVolume(VoiceId voice, float volume) {
    auto& voices = PerRun<Mixer>().voices;
    const auto playing = std::ranges::find(voices, voice, &Voice::id);
    if (voice != 0 && playing != voices.end()) playing->options.Volume = volume;
}

void Audio::Stop(EAudioTrack track, float fadeOutSeconds) {
    for (Voice& voice : PerRun<Mixer>().voices) {
        if (voice.options.Track == track) voice.fadeStep = -FadeStep(fadeOutSeconds);
    }
}

void Audio::SetVolume(EAudioTrack track, float volume) {
    PerRun<Mixer>().volumes[static_cast<int>(track)] = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::Volume(EAudioTrack track) { return PerRun<Mixer>().volumes[static_cast<int>(track)]; }

void Audio::SetMuted(bool isMuted) { PerRun<Mixer>().isMuted = isMuted; }

bool Audio::IsMuted() { return PerRun<Mixer>().isMuted; }

double Audio::Length(std::string_view path) {
    const Clip clip = ReadClip(path);
    return static_cast<double>(clip.Length()) / clip.rate;
}

Signal<std::string>& Audio::OnPlayed() { return PerRun<Mixer>().played; }

void Audio::StartMixing() { PerRun<Mixer>().isMixing = true; }

void Audio::Mix(std::span<std::int16_t> samples) {
    constexpr float Loudest = 32767;
    auto& mixer = PerRun<Mixer>();
    // The voices advance even while muted, so sounds keep their time and are at the right place
    // when the mute is lifted.
    for (std::int16_t& sample : samples) {
        float sum = 0;
        for (Voice& voice : mixer.voices) {
            if (!voice.IsOver()) sum += voice.NextSample() * mixer.volumes[static_cast<int>(voice.options.Track)];
        }
        // Rounds off the peaks of a crowded fight instead of clipping them.
        sample = mixer.isMuted ? 0 : static_cast<std::int16_t>(std::tanh(sum / Loudest) * Loudest);
    }
    std::erase_if(mixer.voices, [](const Voice& voice) { return voice.IsOver(); });
}

}  // namespace lf
