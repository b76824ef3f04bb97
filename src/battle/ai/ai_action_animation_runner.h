#pragma once

#include <string>

#include "kit/brains/ai_piece.h"

namespace lf {

// Keeps the animator in the state named by "state".
class AIActionAnimationRunner : public AIAction {
public:
    explicit AIActionAnimationRunner(const Props& props) : AIAction(props), _foundKey(props.value("state", "")) {}

    void OnEnterState() override;
    void PerformAction() override;

private:
    std::string _foundKey;
};

}  // namespace lf
