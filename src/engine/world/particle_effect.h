#pragma once

#include <limits>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/animation/curve.h"
#include "engine/world/sprite_catalog.h"
#include "engine/world/visual_range.h"
#include "engine/world/world_canvas.h"

namespace lf {

// One kind of particle of an effect. Offsets and velocities are in the space of what plays it: +z is forward.
struct ParticleEmitter {
    SpriteId Picture{};
    std::vector<Rgb> Colors{Rgb{}};  // each particle takes one
    bool Glows = false;              // adds light instead of covering
    bool Flat = false;               // lies on the floor
    bool OnTop = false;              // drawn over the figures instead of among them

    float Delay = 0;
    int Count = 1;       // born evenly over the Duration
    float Duration = 0;  // 0 is one burst
    bool Loops = false;  // starts over after the Duration, or without one after the longest Life
    VisualRange Life{0.5f};

    VisualRange Size{1};
    float Aspect = 1;  // height over width
    glm::vec2 Anchor{0.5f};
    Curve SizeOverLife{1};
    Curve WidthOverLife{1};
    Curve OpacityOverLife{{{0, 1}, {0.6f, 1}, {1, 0}}};

    glm::vec3 Offset{0};
    VisualRange Radius;  // of the birthplace, about the Offset
    VisualRange Height;
    bool Evenly = false;  // spaced about the circle instead of scattered
    VisualRange Speed;    // outwards
    VisualRange Rise;
    glm::vec3 Velocity{0};
    float Gravity = 0;
    float Drag = 0;
    float Orbit = 0;      // degrees a second about the Offset
    bool Trails = false;  // stays where it was born while the effect moves on

    VisualRange Angle;
    VisualRange Spin;
    bool FacesMotion = false;   // the picture's right side points the way it flies
    bool FacesForward = false;  // ... or the way the effect faces
};
BOOST_DESCRIBE_STRUCT(ParticleEmitter, (),
                      (Picture, Colors, Glows, Flat, OnTop, Delay, Count, Duration, Loops, Life, Size, Aspect, Anchor,
                       SizeOverLife, WidthOverLife, OpacityOverLife, Offset, Radius, Height, Evenly, Speed, Rise,
                       Velocity, Gravity, Drag, Orbit, Trails, Angle, Spin, FacesMotion, FacesForward))

// One showing of an effect.
struct EffectPlay {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    float Scale = 1;
    glm::vec3 Velocity{0};  // of the effect itself, for trails
    float Age = 0;
    float StoppedAt = std::numeric_limits<float>::infinity();  // the age after which nothing more is born
    uint64_t Seed = 0;
};

// A set of emitters, authored in assets/effects/<group>.json and named "group/name". No particle is ever stored or
// stepped: each is computed from its number and the effect's age when it is drawn, so undrawn effects cost nothing.
class ParticleEffect {
public:
    // Throws when there is no such effect. The reference lasts for the run.
    static const ParticleEffect& Named(const std::string& name);

    explicit ParticleEffect(std::vector<ParticleEmitter> emitters);

    // Seconds until the last particle is gone; infinite when it loops.
    float Length() const { return _length; }
    float LongestLife() const { return _longestLife; }
    void Draw(WorldCanvas& canvas, const EffectPlay& play) const;

private:
    std::vector<ParticleEmitter> _emitters;
    float _length = 0;
    float _longestLife = 0;
};

}  // namespace lf
