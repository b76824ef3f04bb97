#pragma once

#include <QImage>
#include <unordered_map>

#include "engine/world/draw_list.h"

namespace lf {

// The outlined letters of floating numbers as ready pixels: setting text anew for each hit would cost more than the
// rest of the frame.
class GlyphRasters {
public:
    struct Glyph {
        QImage Image;
        float Advance;  // in pixels of the image, which is centred on it
    };

    // The letter height at which glyphs are kept for text of about this height.
    static int HeightFor(float pixels);

    const Glyph& Get(char letter, int height, Rgb color);

private:
    std::unordered_map<uint64_t, Glyph> _glyphs;
};

}  // namespace lf
