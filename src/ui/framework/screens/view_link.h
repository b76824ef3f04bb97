#pragma once

#include <string>
#include <string_view>

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// The component of a layout's `Link`: its button opens or closes a window, or its toggle shows a page. Toggle and
// page follow each other, so a tab that closes itself also switches its toggle off.
class ViewLink : public Component {
public:
    explicit ViewLink(const Props& props);

    // The element at `path` that is nearest to `from`, in any layout of the scene. Throws when there is none.
    static SceneObject& Resolve(SceneObject& from, std::string_view path);
    // Shows a view in its own manner, switches a toggle on, or activates any other element.
    static void Open(SceneObject& target);
    static void Close(SceneObject& target);

private:
    void Awake() override;
    void Start() override;
    void Follow(SceneObject& page);

    std::string _opens;
    std::string _closes;
    std::string _shows;
    bool _isFollowing = false;
    bool _isSwitching = false;
};

}  // namespace lf
