#pragma once

#include <string>
#include <vector>

#include "engine/platform/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// The voice of anything in a battle that makes a sound. It plays its clips all together, one at random, or as a timed
// sequence. A missing clip is silent and ends what follows it.
//
//     {"sounds": ["PlayerCombo1", "PlayerCombo2"], "random": true}
//     {"sequence": [{"sounds": ["Skill_Bomb"], "delay": 0.3}, {"sounds": ["BossSlam"]}]}
class SfxSoundPlayer : public Component {
public:
    struct SoundSequence {
        // The first is played, or one at random.
        std::vector<std::string> SoundNames;
        float DelayNextSoundPlayTimer = 0;
    };

    explicit SfxSoundPlayer(const Props& props);

    // In the configured way.
    void PlaySound();
    // One of the clips, at random.
    void PlaySound(EAudioTrack track) const;
    void PlaySound(std::string_view sfxName) const;
    void PlaySoundRandom() const { PlaySound(EAudioTrack::Effects); }
    void PlaySoundAll() const;

    // Start a sequence that ends with this component at the latest.
    void PlaySoundSequencer();
    void PlaySoundSequencer(std::vector<std::string> sounds);

    Task<> PlaySequencer() const { return PlaySteps(_sequence, false); }
    Task<> PlaySequencerRandom() const { return PlaySteps(_sequence, true); }
    // Each clip follows when the one before has ended.
    static Task<> PlaySequencer(std::vector<std::string> sounds);

private:
    static Task<> PlaySteps(std::vector<SoundSequence> steps, bool isRandom);

    std::vector<std::string> _soundNames;
    std::vector<SoundSequence> _sequence;
    bool _isRandom;
};

}  // namespace lf
