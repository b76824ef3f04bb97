#pragma once

#include "engine/canvas/rect_transform.h"

// Short forms for placing an element; each keeps the coordinates that it does not name.
namespace lf::SceneObjectUtils {

inline void SetAnchorX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
inline void SetAnchorY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }
// The canvas is flat: the depth is kept with the object, and does not show.
inline void SetAnchorZ(RectTransform& rect, float z) { rect.Object().LocalPosition.z = z; }

inline void SetAnchorCorner(RectTransform& rect, Vec2 Rect::* corner, int axis, float share) {
    Rect corners = rect.Anchors();
    (corners.*corner)[axis] = share;
    rect.SetAnchors(corners);
}
inline void SetAnchorsMinX(RectTransform& rect, float x) { SetAnchorCorner(rect, &Rect::Min, 0, x); }
inline void SetAnchorsMinY(RectTransform& rect, float y) { SetAnchorCorner(rect, &Rect::Min, 1, y); }
inline void SetAnchorsMaxX(RectTransform& rect, float x) { SetAnchorCorner(rect, &Rect::Max, 0, x); }
inline void SetAnchorsMaxY(RectTransform& rect, float y) { SetAnchorCorner(rect, &Rect::Max, 1, y); }

}  // namespace lf::SceneObjectUtils
