#pragma once

#include "engine/canvas/control.h"

namespace lf {

// Fades or disables an element together with everything in it. Every `View` has one.
class CanvasGroup : public Control {
public:
    float Alpha() const;
    void SetAlpha(float alpha);

    bool Interactable() const;
    void SetInteractable(bool interactable);

    // When false, the pointer passes through to what lies behind. Alpha has no say in this.
    bool BlocksPointer() const;
    void SetBlocksPointer(bool blocks);
};

}  // namespace lf
