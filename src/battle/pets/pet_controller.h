#pragma once

#include "engine/scene/component.h"
#include "growth/pets/pet_system.h"

namespace lf {

// A pet on the field. It only keeps the hero company: the brain on its child "PetBrain" follows him about.
class PetController : public Component, public IPetCompanion {
public:
    // Called when the pet has been placed above the field.
    void Init() override;
    void SetAI() const;
    void StickToFloor() const;

private:
    void Start() override { SetAI(); }
    void FixedUpdate() override;
};

}  // namespace lf
