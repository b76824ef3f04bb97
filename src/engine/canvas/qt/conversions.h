#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>

#include "engine/canvas/canvas.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace lf {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

inline QColor ToQt(Color color) {
    const auto unit = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline Color FromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

inline Vec2 FromQt(QPointF vector) { return {static_cast<float>(vector.x()), static_cast<float>(vector.y())}; }

// Game code sees y up; Qt's items have y down.
inline QPointF ToStagePoint(Vec2 point) { return {point.x, Canvas::Height - point.y}; }
inline Vec2 ToCanvasPoint(QPointF point) { return FromQt(QPointF(point.x(), Canvas::Height - point.y())); }

// Stores a property's new value and tells its bindings. True when it changed.
template <class Item, class Owner, class T>
bool Assign(Item& item, T Owner::* field, std::type_identity_t<T> value, auto notify) {
    if (item.*field == value) return false;
    item.*field = std::move(value);
    Q_EMIT(item.*notify)();
    return true;
}

}  // namespace lf
