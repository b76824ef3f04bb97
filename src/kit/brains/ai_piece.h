#pragma once

#include <string>

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

class AIBrain;
class Character;

// An action or a decision: a component on a brain's object, which the brain's states name by its class, or by its
// "label" where one class stands twice.
class AIPiece : public Component {
public:
    // Once, when the brain is first reset or wakes. Brain() and Owner() can be used from here on.
    virtual void Initialization() {}
    virtual void OnEnterState() {}
    virtual void OnExitState() {}

    AIBrain& Brain() const { return *_brain; }
    Character& Owner() const { return *_owner; }

protected:
    explicit AIPiece(const Props& props = Props::object()) : _label(props.value("label", "")) {}

private:
    friend class AIBrain;

    std::string _label;
    AIBrain* _brain = nullptr;
    Character* _owner = nullptr;
};

// What a character does on every frame of a state.
class AIAction : public AIPiece {
public:
    virtual void PerformAction() = 0;

protected:
    explicit AIAction(const Props& props = Props::object()) : AIPiece(props) {}
};

// A question whose answer may lead to another state.
class AIDecision : public AIPiece {
public:
    virtual bool Decide() = 0;

protected:
    explicit AIDecision(const Props& props = Props::object()) : AIPiece(props) {}
};

}  // namespace lf
