#pragma once

#include "engine/scene/component.h"

namespace lf {

// Lets the back key press the button of its object. One press clicks the button that was enabled last and is still
// visible, whether or not it is interactable.
class BackableButtonHelper : public Component {
public:
    // False when there was no button to click.
    static bool Back();
    // Clicks every visible button, newest first.
    static void BackAll();
    // 0 exactly when no popup or tab is open.
    static int GetStackCount();
    // Forgets the buttons that are hidden or gone.
    static void CleanNull();
    // Compacts the stack and otherwise leaves it as it was.
    static void Debug();

private:
    void OnEnable() override;
    void Update() override;
};

}  // namespace lf
