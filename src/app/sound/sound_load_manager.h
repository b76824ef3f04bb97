#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/sound/sound_type.h"
#include "foundation/option.h"

namespace lf {

struct AudioClip {
    std::string Path;
    double Length = 0;  // In seconds.
};

// The registry of the game's sound clips: every file below sounds/, by its name and by the kinds it stands for. It is
// built on first use and never changes. The generated "sound_names.h" has a constant for each name.
class SoundLoadManager {
public:
    SoundLoadManager();
    static const SoundLoadManager& Instance();

    IOption<AudioClip> GetClip(std::string_view clipName) const;
    IOption<AudioClip> GetClip(ESoundType soundType) const;
    bool ConstainClip(std::string_view name) const { return _sounds.contains(name); }

private:
    std::map<std::string, AudioClip, std::less<>> _sounds;
};

}  // namespace lf
