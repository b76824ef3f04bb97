/*
 * Loads effects from JSON by the group and draws them as a function of age and seed. Draw gives
 * each emitter its own range of seeds, DrawEmitter finds which births are still alive at that age,
 * and DrawParticle rebuilds each one from a generator of its own. A particle looks the same from
 * frame to frame because its generator starts from the same seed each time.
 */
#include "engine/world/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/platform/assets.h"
#include "engine/scene/described_props.h"

namespace lf {
namespace {

struct LoadedEffects {
    std::map<std::string, ParticleEffect> ByName;
};

void LoadGroup(const std::string& group, std::map<std::string, ParticleEffect>& effects) {
    const std::string path = fmt::format("effects/{}.json", group);
    const nlohmann::json file = nlohmann::json::parse(Assets::Read(path));
    for (const auto& [name, emitters] : file.items()) {
        try {
            // The ParticleEffect constructor runs inside the try as well, so its complaints also
            // carry the path and the name.
            effects.try_emplace(fmt::format("{}/{}", group, name), ReadProps<std::vector<ParticleEmitter>>(emitters));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: effect \"{}\": {}", path, name, error.what()));
        }
    }
}

struct Flight {
    glm::vec3 Position;
    glm::vec3 Velocity;
};

// In the effect's own space.
Flight Fly(const ParticleEmitter& emitter, int index, float age, VisualRandom& random) {
    // With Evenly, a Count of 4 gives bearings of 0, 90, 180 and 270 degrees, where 0 is forward.
    const float turn = emitter.Evenly ? static_cast<float>(index) / static_cast<float>(emitter.Count) : random.Next();
    // The orbit turns the bearing itself, so birthplace and launch both swing round with age.
    const float bearing = turn * glm::two_pi<float>() + glm::radians(emitter.Orbit) * age;
    const glm::vec3 outwards(std::sin(bearing), 0, std::cos(bearing));

    glm::vec3 birthplace = emitter.Offset + outwards * emitter.Radius.Pick(random);
    birthplace.y += emitter.Height.Pick(random);
    glm::vec3 launch = emitter.Velocity + outwards * emitter.Speed.Pick(random);
    launch.y += emitter.Rise.Pick(random);

    const float speedLeft = emitter.Drag > 0 ? std::exp(-emitter.Drag * age) : 1;
    // The distance is the integral of the decaying speed: a Drag of 2 at age 0.5 leaves 0.37 of
    // the speed and counts as 0.32 seconds of travel. Without drag it is plain age, which also
    // avoids dividing by zero.
    const float travel = emitter.Drag > 0 ? (1 - speedLeft) / emitter.Drag : age;
    // Drag does not slow the fall. Half the age times this velocity gives the usual half g t
    // squared.
    const glm::vec3 fall(0, -emitter.Gravity * age, 0);
    return {birthplace + launch * travel + fall * (age / 2), launch * speedLeft + fall};
}

void DrawParticle(WorldCanvas& canvas, const ParticleEmitter& emitter, const EffectPlay& play, int index, float age,
                  VisualRandom random) {
    // DrawEmitter only rules out ages beyond the longest Life; here the particle's own Life
    // decides.
    const float progress = age / emitter.Life.Pick(random);
    if (progress >= 1) return;

    // Fly takes the generator by reference, so the picks below carry on from where it stopped.
    const Flight flight = Fly(emitter, index, age, random);
    glm::vec3 position = play.Position + play.Rotation * flight.Position * play.Scale;
    // Takes back the way the effect has gone since the birth, reckoned as if its present velocity
    // had held all along.
    if (emitter.Trails) position -= play.Velocity * age;
    position.y = std::max(position.y, 0.0f);

    const float width = emitter.Size.Pick(random) * emitter.SizeOverLife.Linear(progress) * play.Scale;
    const glm::vec2 size(width * emitter.WidthOverLife.Linear(progress), width * emitter.Aspect);
    const SpriteStyle style{.Tint = emitter.Colors[random.Index(emitter.Colors.size())],
                            .Opacity = emitter.OpacityOverLife.Linear(progress),
                            .Glows = emitter.Glows};
    float angle = emitter.Angle.Pick(random);
    angle += emitter.Spin.Pick(random) * age;
    const bool isPointed = emitter.FacesMotion || emitter.FacesForward;
    const glm::vec3 heading = play.Rotation * (emitter.FacesMotion ? flight.Velocity : Forward);

    if (emitter.Flat) {
        // Measured in the plane of the floor: a heading along +x gives 0 and one along -z gives 90
        // degrees.
        if (isPointed) angle += glm::degrees(std::atan2(-heading.z, heading.x));
        canvas.Draw(Decal{emitter.Picture, {position.x, 0, position.z}, size, angle, style, EDrawLayer::GroundEffect});
    } else {
        if (isPointed) angle += canvas.ScreenAngle(heading);
        const EDrawLayer layer = emitter.OnTop ? EDrawLayer::Air : EDrawLayer::Standing;
        canvas.Draw(Billboard{emitter.Picture, position, size, emitter.Anchor, angle, style, layer});
    }
}

void DrawEmitter(WorldCanvas& canvas, const ParticleEmitter& emitter, const EffectPlay& play, uint64_t seed) {
    const float period = emitter.Duration > 0 ? emitter.Duration : emitter.Life.Most;
    // A Count of 4 over 1 second is born at 0, 0.25, 0.5 and 0.75; without a Duration all are born
    // together.
    const float spacing = emitter.Duration / static_cast<float>(emitter.Count);
    for (int index = 0; index < emitter.Count; ++index) {
        const float sinceFirstBirth = play.Age - emitter.Delay - spacing * static_cast<float>(index);
        if (sinceFirstBirth < 0) continue;
        // Rounds run from the newest back, so ages grow and the first that is too old ends the
        // search. With a period of 1, a longest Life of 1.5 and 2.3 seconds since the first birth,
        // the ages are 0.3 and 1.3, and 2.3 stops it.
        for (int round = emitter.Loops ? static_cast<int>(sinceFirstBirth / period) : 0; round >= 0; --round) {
            const float age = sinceFirstBirth - period * static_cast<float>(round);
            if (age >= emitter.Life.Most) break;
            // The difference is the effect's age at this birth. Earlier rounds may still have been
            // born before the stop, so the search goes on.
            if (play.Age - age > play.StoppedAt) continue;
            DrawParticle(canvas, emitter, play, index, age, VisualRandom(seed + round * emitter.Count + index));
        }
    }
}

}  // namespace

const ParticleEffect& ParticleEffect::Named(const std::string& name) {
    auto& effects = PerRun<LoadedEffects>().ByName;
    // "fire/spark" loads all of the group "fire". If the group was loaded before, try_emplace
    // leaves its entries alone, and references already given out stay good.
    if (!effects.contains(name)) LoadGroup(name.substr(0, name.find('/')), effects);
    const auto found = effects.find(name);
    if (found == effects.end()) throw std::runtime_error(fmt::format("there is no particle effect \"{}\"", name));
    return found->second;
}

ParticleEffect::ParticleEffect(std::vector<ParticleEmitter> emitters) : _emitters(std::move(emitters)) {
    for (const ParticleEmitter& emitter : _emitters) {
        if (emitter.Life.Least <= 0 || emitter.Colors.empty()) {
            throw std::invalid_argument("an emitter needs a Life above 0 and at least one of Colors");
        }
        const float end = emitter.Delay + emitter.Duration + emitter.Life.Most;
        // One looping emitter makes the whole length infinite, and the max keeps it so for those
        // that follow.
        _length = emitter.Loops ? std::numeric_limits<float>::infinity() : std::max(_length, end);
        _longestLife = std::max(_longestLife, emitter.Life.Most);
    }
}

void ParticleEffect::Draw(WorldCanvas& canvas, const EffectPlay& play) const {
    for (uint64_t index = 0; index < _emitters.size(); ++index) {
        // The emitter's index sits above the low 24 bits, so emitters share no seeds until one has
        // numbered 16,777,216 births.
        DrawEmitter(canvas, _emitters[index], play, play.Seed << 32 | index << 24);
    }
}

}  // namespace lf
