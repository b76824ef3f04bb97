#pragma once

#include <string>

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// Keeps its object at "offset", turned the way its sibling "target" is.
class SetOffset : public Component {
public:
    explicit SetOffset(const Props& props) : _offset(props.value("offset", Vec3(0))), _targetName(props.at("target")) {}

private:
    void Awake() override {
        if (Object().Parent()) _target = Object().Parent()->Require(_targetName);
    }
    void Update() override {
        if (_target) Object().LocalPosition = _target->LocalRotation * _offset;
    }

    Vec3 _offset;
    std::string _targetName;
    Ref<SceneObject> _target;
};

}  // namespace lf
