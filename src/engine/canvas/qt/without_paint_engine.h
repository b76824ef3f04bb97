#pragma once

#include <QImage>

namespace lf {

// For a bitmap that is to be kept. An image holds on to the engine that painted it, whose buffers for curves can be
// many times the size of the pixels; a copy has none.
inline QImage WithoutPaintEngine(const QImage& painted) { return painted.copy(); }

}  // namespace lf
