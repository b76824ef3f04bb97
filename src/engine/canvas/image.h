#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/control.h"
#include "engine/core/color.h"

namespace lf {

// A picture of the game's art on the screen.
class Image : public Control {
public:
    // "group/name" or "group/name@palette"; empty draws nothing.
    std::string Picture() const;
    void SetPicture(std::string_view name);

    // Multiplies the picture's colours.
    Color Tint() const;
    void SetTint(Color color);
    float Alpha() const { return Tint().a; }
    void SetAlpha(float alpha);

    // How much of the picture is drawn, 0 to 1, in the layout's fillMode.
    float Fill() const;
    void SetFill(float share);
};

}  // namespace lf
