#include "ui/framework/effects/motions.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/image.h"

namespace lf {
namespace {

using Tracks = std::vector<std::function<void(float)>>;

template <class Value, class Setter>
std::function<void(float)> Between(Value start, Value end, bool isReversed, Setter set) {
    if (isReversed) std::swap(start, end);
    return [=](float share) { set(Lerp(start, end, share)); };
}

// Adds the track of a property, if the layout asks for one.
template <class Vector, class Setter>
void AddTrack(Tracks& tracks, const Props& props, const char* property, Vector current, Setter set) {
    if (!props.contains(property)) return;
    const Props& state = props.at(property);
    auto target = state.at("target").get<Vector>();
    if (state.value("isRelative", false)) target += current;
    tracks.push_back(Between(current, target, state.value("isFrom", false), set));
}

bool IsLocal(const Props& props, const char* property) {
    return props.contains(property) && props.at(property).value("isLocal", false);
}

// The inverse of FromEulerDegrees.
Vec3 ToEulerDegrees(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::degrees(Vec3(std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f)), std::atan2(axes[2].x, axes[2].z),
                             std::atan2(axes[0].y, axes[1].y)));
}

Tracks ElementTracks(const Props& props, RectTransform& rect) {
    Tracks tracks;
    if (IsLocal(props, "position")) {
        AddTrack(tracks, props, "position", Vec3(rect.AnchoredPosition(), 0),
                 [&rect](Vec3 value) { rect.SetAnchoredPosition(value); });
    } else if (props.contains("position")) {
        AddTrack(tracks, props, "position", Vec3(rect.WorldPosition(), 0),
                 [&rect](Vec3 value) { rect.SetWorldPosition(value); });
    }
    AddTrack(tracks, props, "rotation", Vec3(0, 0, rect.Rotation()),
             [&rect](Vec3 value) { rect.SetRotation(value.z); });
    AddTrack(tracks, props, "scale", Vec3(rect.Scale(), 1), [&rect](Vec3 value) { rect.SetScale(value); });
    return tracks;
}

Tracks WorldTracks(const Props& props, SceneObject& object) {
    Tracks tracks;
    if (IsLocal(props, "position")) {
        AddTrack(tracks, props, "position", object.LocalPosition,
                 [&object](Vec3 value) { object.LocalPosition = value; });
    } else {
        AddTrack(tracks, props, "position", object.Position(), [&object](Vec3 value) { object.SetPosition(value); });
    }
    if (IsLocal(props, "rotation")) {
        AddTrack(tracks, props, "rotation", ToEulerDegrees(object.LocalRotation),
                 [&object](Vec3 value) { object.LocalRotation = FromEulerDegrees(value); });
    } else {
        AddTrack(tracks, props, "rotation", ToEulerDegrees(object.Rotation()),
                 [&object](Vec3 value) { object.SetRotation(FromEulerDegrees(value)); });
    }
    AddTrack(tracks, props, "scale", object.LocalScale, [&object](Vec3 value) { object.LocalScale = value; });
    return tracks;
}

}  // namespace

Tracks MotionCanvasGroup::Prepare(const Props& props) {
    return {Between(props.value("startAlpha", 0.0f), props.value("targetAlpha", 0.0f), false,
                    [&group = Require<CanvasGroup>(*this)](float alpha) { group.SetAlpha(alpha); })};
}

Tracks MotionImage::Prepare(const Props& props) {
    Image& image = Require<Image>(*this);
    const bool isFrom = props.value("isFrom", false);
    if (!props.contains("targetColor")) {
        return {Between(image.Alpha(), props.value("targetAlpha", 0.0f), isFrom,
                        [&image](float alpha) { image.SetAlpha(alpha); })};
    }
    return {Between(image.Tint(), props.at("targetColor").get<Color>(), isFrom,
                    [&image](Color color) { image.SetTint(color); })};
}

Tracks MotionRectTransform::Prepare(const Props& props) {
    RectTransform& rect = RectOf(*this);
    Tracks tracks;
    AddTrack(tracks, props, "position", rect.AnchoredPosition(),
             [&rect](Vec2 value) { rect.SetAnchoredPosition(value); });
    if (props.contains("size"))
        AddTrack(tracks, props, "size", rect.Size(), [&rect](Vec2 value) { rect.SetSize(value); });
    return tracks;
}

Tracks MotionTransform::Prepare(const Props& props) {
    auto* rect = Object().GetComponent<RectTransform>();
    return rect ? ElementTracks(props, *rect) : WorldTracks(props, Object());
}

}  // namespace lf
