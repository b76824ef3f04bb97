#pragma once

#include <QPainter>

#include "engine/world/draw_list.h"
#include "engine/world/qt/glyph_rasters.h"
#include "engine/world/qt/sprite_rasters.h"

namespace lf {

// Turns a frame's draw list into pixels, back to front.
class DrawListPainter {
public:
    // The list's coordinates are the painter's, and span `screenSize`.
    void Paint(QPainter& painter, const DrawList& list, glm::vec2 screenSize);

private:
    void PaintSprite(QPainter& painter, const DrawList::Sprite& sprite);
    void PaintBlur(QPainter& painter, const DrawList::Sprite& sprite, const QRectF& onDevice);
    void PaintText(QPainter& painter, const DrawList::Text& text);
    void ResetBrushwork(QPainter& painter) const;

    SpriteRasters _sprites;
    GlyphRasters _glyphs;
    std::vector<const DrawList::Sprite*> _order;
    QTransform _toDevice;
    float _pixelsPerUnit = 1;
};

}  // namespace lf
