#pragma once

#include <span>

#include "engine/camera/projection.h"
#include "engine/world/draw_list.h"

namespace lf {

// A picture that stands in the world and faces the camera.
struct Billboard {
    SpriteId Id;
    glm::vec3 Position;
    glm::vec2 Size;          // world units; a negative width mirrors
    glm::vec2 Anchor{0.5f};  // the point of the picture that is at Position, from its top left
    float Angle = 0;         // degrees, clockwise
    SpriteStyle Style;
    EDrawLayer Layer = EDrawLayer::Standing;
};

// A picture that lies flat.
struct Decal {
    SpriteId Id;
    glm::vec3 Position;
    glm::vec2 Size;
    float Yaw = 0;  // degrees; at 0 the picture's top points along +z
    SpriteStyle Style;
    EDrawLayer Layer = EDrawLayer::Ground;
    // A blur of light or shade: it has no direction, so it is laid square to the screen, which paints faster.
    bool IsBlur = false;
};

// What visuals draw on: takes things in world coordinates, drops those out of sight and lists the rest for the painter.
class WorldCanvas {
public:
    WorldCanvas(const Projection& projection, DrawList& list) : _projection(projection), _list(list) {}

    const Projection& Camera() const { return _projection; }

    void SetBackdrop(Rgb color) { _list.Backdrop = color; }
    // A polygon of the floor, by its corners (x, z) from the origin.
    void DrawFloor(glm::vec3 origin, std::span<const glm::vec2> corners, Rgb color);
    void Draw(const Billboard& billboard);
    void Draw(const Decal& decal);
    void Draw(const DrawList::Sprite& sprite) { _list.Sprites.push_back(sprite); }
    void Draw(const DrawList::Bar& bar) { _list.Bars.push_back(bar); }
    void Draw(DrawList::Text text) { _list.Texts.push_back(std::move(text)); }

    // The clockwise angle at which a world direction shows on the screen; 0 is to the right.
    float ScreenAngle(glm::vec3 direction) const;

private:
    const Projection& _projection;
    DrawList& _list;
};

}  // namespace lf
