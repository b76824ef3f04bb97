#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace lf {

// An opaque colour, 0xRRGGBB. In data it is "#rrggbb".
struct Rgb {
    uint32_t Value = 0xffffff;

    bool operator==(const Rgb&) const = default;
};

void from_json(const nlohmann::json& json, Rgb& color);

// A picture, or one group of a figure's picture, by its number in the SpriteCatalog.
enum class SpriteId : uint16_t {};

// How a picture's pixels are put on the screen.
struct SpriteStyle {
    static constexpr int DissolveSteps = 8;

    Rgb Tint;  // multiplies the picture's colours
    float Opacity = 1;
    bool Glows = false;         // adds light instead of covering
    bool IsSilhouette = false;  // all in the tint's colour
    uint8_t Dissolved = 0;      // 0 whole .. DissolveSteps gone
};

// Back to front. Only the standing things are sorted by depth; the others keep the order they were drawn in.
enum class EDrawLayer : uint8_t { Ground, GroundLight, Shadow, GroundEffect, Standing, Air, Bars, Numbers };

// One frame of the battle field in screen coordinates: what the visuals produce and the painter consumes.
struct DrawList {
    struct Polygon {
        std::vector<glm::vec2> Corners;
        Rgb Color;
    };
    struct Sprite {
        SpriteId Id;
        glm::mat3x2 Placement;  // from the picture's unit square to the screen
        SpriteStyle Style;
        EDrawLayer Layer;
        float Depth;
        bool IsBlur = false;  // square to the screen, and soft enough to be painted a few pixels off
    };
    struct Bar {
        glm::vec2 Center;
        glm::vec2 Size;
        float Filled;
        float Trail;  // where the fill recently ended
        Rgb Color;
    };
    struct Text {
        std::string Letters;
        glm::vec2 Center;
        float Height;
        Rgb Color;
        float Opacity;
    };

    void Clear();

    Rgb Backdrop{0x12142b};  // seen beyond the ground, and as the haze of distance
    std::vector<Polygon> Floors;
    std::vector<Sprite> Sprites;
    std::vector<Bar> Bars;
    std::vector<Text> Texts;
};

}  // namespace lf
