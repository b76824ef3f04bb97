#pragma once

#include "engine/canvas/pointer_area.h"

namespace lf {

// Raises Clicked when it is tapped while it accepts interaction.
class Button : public Selectable {
public:
    Signal<> Clicked;

protected:
    void OnTap() override;
};

}  // namespace lf
