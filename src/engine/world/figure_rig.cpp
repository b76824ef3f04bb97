/*
 * Reads the movable parts out of an SVG picture and places each of them for a pose. Named keeps
 * one rig per picture for the run; the constructor searches the text for group tags, and Place
 * chains the movements of part, body and root into one matrix.
 */
#include "engine/world/figure_rig.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/platform/assets.h"
#include "engine/world/sprite_catalog.h"

namespace lf {
namespace {

// A name that is no bone gives BoneNames.size(), by which the constructor skips the group.
constexpr size_t BoneOf(std::string_view name) { return std::ranges::find(BoneNames, name) - BoneNames.begin(); }

constexpr size_t BodyBone = BoneOf("body");

bool HangsOnBody(size_t bone) { return bone != BodyBone && !BoneNames[bone].starts_with("leg"); }

std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps "id" from matching the end of a longer attribute name, such as
    // "data-id".
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t found = tag.find(opening);
    if (found == std::string_view::npos) return {};
    tag.remove_prefix(found + opening.size());
    return tag.substr(0, tag.find('"'));
}

glm::mat3 Move(const BonePose& bone, glm::vec2 pivot) {
    const float angle = glm::radians(bone.Angle);
    const glm::vec2 scale = glm::vec2(1 + bone.Squash, 1 - bone.Squash) * (1 + bone.Grow);
    const glm::vec2 across = glm::vec2(std::cos(angle), std::sin(angle)) * scale.x;
    const glm::vec2 down = glm::vec2(-std::sin(angle), std::cos(angle)) * scale.y;
    // The origin is chosen so that the pivot itself lands on pivot + (X, -Y), whatever the turn
    // and scale; a positive Y therefore lifts the bone.
    const glm::vec2 origin = pivot + glm::vec2(bone.X, -bone.Y) - across * pivot.x - down * pivot.y;
    return {glm::vec3(across, 0), glm::vec3(down, 0), glm::vec3(origin, 1)};
}

struct LoadedRigs {
    std::map<std::string, FigureRig> ByPicture;
};

}  // namespace

const FigureRig& FigureRig::Named(const std::string& picture) {
    auto& rigs = PerRun<LoadedRigs>().ByPicture;
    if (const auto found = rigs.find(picture); found != rigs.end()) return found->second;
    // "hero@red" reads art/hero.svg, but the full name is the key and goes to the sprite catalog,
    // so each variant has its own rig.
    const std::string path = fmt::format("art/{}.svg", picture.substr(0, picture.find('@')));
    return rigs.try_emplace(picture, picture, Assets::Read(path)).first->second;
}

FigureRig::FigureRig(const std::string& picture, std::string_view svg) {
    for (size_t start = svg.find("<g "); start != std::string_view::npos; start = svg.find("<g ", start + 1)) {
        const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
        const std::string id(Attribute(tag, "id"));
        const size_t bone = BoneOf(id);
        if (bone == BoneNames.size()) continue;

        glm::vec2 pivot;
        if (!(std::istringstream(std::string(Attribute(tag, "data-pivot"))) >> pivot.x >> pivot.y)) {
            throw std::runtime_error(fmt::format("figure {}: group \"{}\" has no data-pivot", picture, id));
        }
        // Parts keep the order of their groups in the text, so at equal depth a later group covers
        // an earlier one.
        _parts.push_back({SpriteCatalog::Current().Find(picture, id), bone, pivot});
        if (bone == BodyBone) _bodyPivot = pivot;
    }
    if (_parts.empty()) throw std::runtime_error(fmt::format("figure {} has no group named after a bone", picture));
}

glm::mat3 FigureRig::Place(const Part& part, const Pose& pose) const {
    // Matrices apply from the right: the part moves about its own pivot first, then the body
    // carries it, then the root moves the whole about the feet.
    glm::mat3 posed = Move(pose[part.Bone], part.Pivot);
    if (HangsOnBody(part.Bone)) posed = Move(pose[BodyBone], _bodyPivot) * posed;
    posed = Move(pose[RootBone], Feet) * posed;
    // Only the origin needs converting, as scaling the unit square up to the box and back down
    // cancels out in the other columns. An origin of (128, 112) becomes (0, -0.5), half a box
    // above the feet.
    posed[2] = glm::vec3((glm::vec2(posed[2]) - Feet) / BoxSize, 1);
    return posed;
}

}  // namespace lf
