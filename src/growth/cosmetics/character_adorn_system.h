#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/resources/addressable_instance.h"
#include "contracts/adorn_types.h"
#include "engine/scene/singleton.h"
#include "foundation/option.h"

namespace lf {

// Remembers the hero's wing and avatar for one run of the game, so that the hero of each new scene can put them on.
// Their names are template addresses. The copies that it places belong to the caller. While the loading screen is
// shown the templates are let go; the next scene loads them again, and until then none is held.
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
    // The cosmetics kept over a scene change are held again. The hero of the new scene has started without them by
    // then, so his wing and avatar abilities put them on at this.
    struct OnAdornsReloaded {};

    IOption<std::string> GetName(EAdornType type) const;
    // Places a new copy of the held cosmetic; null when none is held.
    SceneObject* ReattachAdorns(EAdornType type, SceneObject& parent);
    // Holds the named cosmetic and gives its copy under `parent`: the one that is there already, if it was held
    // before. Null when the parent is gone by the end of the load.
    Task<SceneObject*> SwapAdornAsync(EAdornType type, Ref<SceneObject> parent, std::string name);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnActiveSceneChanged(const std::string& scene);
    Task<> ReloadAdorns();
    // Lets go of the kind's cosmetic, if one is held.
    void Release(EAdornType type);

    struct Adorn {
        AddressableInstance<ObjectTemplate> asset;
        Ref<SceneObject> lastCopy;
    };

    std::map<EAdornType, Adorn> _currentAdorns;
    // The names to load again once the scene after the loading screen is active, "empty" for a kind that held none.
    std::optional<std::vector<std::pair<EAdornType, std::string>>> _tempKeyNames;
};

}  // namespace lf
