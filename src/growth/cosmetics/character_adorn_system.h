#pragma once

#include <map>
#include <string>

#include "app/resources/addressable_instance.h"
#include "contracts/adorn_types.h"
#include "engine/scene/singleton.h"
#include "foundation/option.h"

namespace lf {

// Remembers the hero's wing and avatar for one run of the game, so that the hero of each new scene can put them on.
// Their names are template addresses. The copies that it places belong to the caller.
class CharacterAdornSystem : public PersistentSingleton<CharacterAdornSystem> {
public:
    // The hero's wing and avatar abilities handle the requests and raise the answers. These name a template without
    // its folder.
    struct OnRequestChangeWing {
        std::string WingName;
    };
    struct OnWingChanged {
        std::string WingName;
    };
    struct OnRequestChangeAvatar {
        std::string AvatarName;
    };
    struct OnAvatarChanged {
        std::string AvatarName;
    };

    IOption<std::string> GetName(EAdornType type) const;
    // Places a new copy of the held cosmetic; null when none is held.
    SceneObject* ReattachAdorns(EAdornType type, SceneObject& parent);
    // Holds the named cosmetic and gives its copy under `parent`: the one that is there already, if it was held
    // before. Null when the parent is gone by the end of the load.
    Task<SceneObject*> SwapAdornAsync(EAdornType type, Ref<SceneObject> parent, std::string name);

private:
    struct Adorn {
        AddressableInstance asset;
        Ref<SceneObject> lastCopy;
    };

    std::map<EAdornType, Adorn> _currentAdorns;
};

}  // namespace lf
