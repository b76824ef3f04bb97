/*
 * Adds the component types of the app's shell to the registry it is given, with the debug ones in
 * a call of their own. A new shell component needs an entry here.
 */
#include "app/shell_components.h"

#include "app/debug_only.h"
#include "app/presenters/canvas_creator.h"
#include "app/presenters/presenter_manager.h"
#include "app/resources/pooling_manager.h"
#include "app/resources/resource_manager.h"
#include "app/scenes/scene_loading_manager.h"
#include "engine/scene/component_registry.h"

namespace lf {

void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<CanvasCreator, PresenterManager, SceneLoadingManager, Poolable, PoolingManager, ResourceManager>();
    registry.Add<DebugOnlyObject, DebugCanvas>();
}

}  // namespace lf
