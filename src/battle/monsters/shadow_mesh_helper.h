#pragma once

#include "engine/world/figure.h"

namespace lf {

// The soft shadow under a character, "width" of its body's box across. It shrinks as the body rises and fades as it
// dissolves. Without a body given, it takes the first one below its object.
class ShadowMeshHelper : public WorldVisual {
public:
    explicit ShadowMeshHelper(const Props& props = Props::object());

    void SetSkin(Figure* skin) { _skin = skin; }
    void Draw(WorldCanvas& canvas) override;

private:
    SpriteId _picture;
    float _width;
    Ref<Figure> _skin;
};

}  // namespace lf
