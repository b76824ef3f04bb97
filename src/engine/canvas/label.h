#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/control.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"

namespace lf {

// A text on the screen, with <color=#rrggbb>, <b>, <br> and <noparse> tags. Setting it is cheap: it is measured and
// drawn only when it is seen.
class Label : public Control {
public:
    std::string Text() const;
    void SetText(std::string_view text);
    // The text as the player reads it, without tags.
    std::string PlainText() const;

    Color Tint() const;
    void SetTint(Color color);
    void SetAlpha(float alpha);
    void SetFontSize(int size);
    // Draws tags as they stand. For anything that a player typed.
    void SetLiteral(bool isLiteral);

    // Whether the text overflows the label even at its smallest size.
    bool Spills() const;
    // Where its text is drawn on the canvas, which may be much less than the label.
    Rect TextRect() const;
};

}  // namespace lf
