/*
 * Sets its object's active state in Awake from the name of the last loaded scene.
 */
#include "ui/framework/effects/hider_by_scene.h"

#include "app/scenes/scene_loading_manager.h"
#include "engine/scene/scene_object.h"

namespace lf {

HiderByScence::HiderByScence(const Props& props)
    : _isHideMainScene(props.value("isHideMainScene", false)),
      _isHideDungeonScene(props.value("isHideDungeonScene", false)) {}

void HiderByScence::Awake() {
    const std::string& scene = SceneLoadingManager::LastLoadedSceneName();
    // A flag that is false switches the object on. In a scene of neither kind its state is left
    // alone.
    if (scene.contains(scene_names::Stage)) {
        Object().SetActive(!_isHideMainScene);
    } else if (scene_names::IsDungeon(scene)) {
        Object().SetActive(!_isHideDungeonScene);
    }
}

}  // namespace lf
