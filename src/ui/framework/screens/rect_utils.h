#pragma once

#include "engine/canvas/rect_transform.h"

// Short forms for placing an element; each keeps the coordinate that it does not name. The canvas is flat, and the
// corners that an element stretches between are its layout's business, so there are no forms for those.
namespace lf::SceneObjectUtils {

inline void SetAnchorX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
inline void SetAnchorY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }

}  // namespace lf::SceneObjectUtils
