#pragma once

#include <string>
#include <vector>

#include "engine/scene/props.h"
#include "engine/scene/singleton.h"

namespace lf {

// Puts a scene's layouts on screen, as children of its own object and in the order of its "layouts" list. In gameplay
// scenes the start-up asks for that; any other scene sets "onAwake".
class CanvasCreator : public Singleton<CanvasCreator> {
public:
    explicit CanvasCreator(const Props& props);

    // A layout that fails to load is logged and left out.
    void CreateCanvas();

private:
    void Awake() override;

    std::vector<std::string> _layouts;
    bool _createsOnAwake;
};

}  // namespace lf
