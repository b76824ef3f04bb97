/*
 * Supplies the motions for a canvas group's alpha, an image's colour or alpha, and the position,
 * size, turn and scale of elements and objects. Prepare reads the present values once and fixes
 * both ends of each motion in a builder. Play puts the property at its start where needed and
 * gives the builder to a handle. Each property that can move alongside others has a handle of its
 * own, so they run side by side. The builders hold pointers to the component or its target, so
 * neither may move in memory.
 */
#include "ui/framework/effects/motions.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/image.h"

namespace lf {
namespace {

// Writes the value between the two ends.
template <class Value, class Setter>
std::function<void(float)> Between(std::pair<Value, Value> ends, Setter set) {
    // The ends are copied in, so later changes to the element do not shift them. Ends of 10 and 30
    // with a share of 0.5 write 20.
    return [ends, set](float share) { set(Lerp(ends.first, ends.second, share)); };
}

// The inverse of FromEulerDegrees.
Vec3 ToEulerDegrees(const Quat& rotation) {
    // glm indexes a matrix by column, so axes[2] is the turned z axis and its y is minus the sine
    // of the x turn. The clamp keeps a rounding error just past 1 from making asin return NaN. The
    // x turn comes back between -90 and 90: a turn of (100, 0, 0) reads as (80, 180, 180), the
    // same rotation in other numbers.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::degrees(Vec3(std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f)), std::atan2(axes[2].x, axes[2].z),
                             std::atan2(axes[0].y, axes[1].y)));
}

// Whether the layout asks to animate the property: a flag of its own, or else the property's state being there.
bool Will(const Props& props, const char* flag, const char* property) {
    // The flag wins when both are there: willMove set to false keeps a given position from being
    // animated.
    return props.value(flag, props.contains(property));
}

}  // namespace

MotionCanvasGroup::MotionCanvasGroup(const Props& props)
    : MotionAnimation(props),
      _startAlpha(props.value("startAlpha", 0.0f)),
      _targetAlpha(props.value("targetAlpha", 0.0f)) {}

void MotionCanvasGroup::Prepare() {
    _target = &Require<CanvasGroup>(*this);
    _builder = WithSettings(
        Between(std::pair(_startAlpha, _targetAlpha), [group = _target](float alpha) { group->SetAlpha(alpha); }));
}

void MotionCanvasGroup::Play() {
    if (!IsAwaken() || IsActive()) return;
    // Brings the group to its start at once, whatever alpha an earlier motion left it with.
    _target->SetAlpha(_startAlpha);
    PlayOn(_handle, _builder);
}

MotionImage::MotionImage(const Props& props)
    : MotionAnimation(props),
      _targetType(
          EnumProp(props, "targetType", props.contains("targetColor") ? ETargetType::Color : ETargetType::Alpha)),
      _targetColor(props.value("targetColor", Colors::White)),
      _targetAlpha(props.value("targetAlpha", 0.0f)),
      _isFrom(props.value("isFrom", false)) {}

void MotionImage::Prepare() {
    _target = &Require<Image>(*this);
    Image* image = _target;
    auto colors = std::pair(image->Tint(), _targetColor);
    auto alphas = std::pair(image->Alpha(), _targetAlpha);
    // Swapped, the motion leads from the target back to the look the image had when it woke.
    if (_isFrom) {
        std::swap(colors.first, colors.second);
        std::swap(alphas.first, alphas.second);
    }
    // Both builders are made, though Play uses only the one that _targetType picks.
    _colorBuilder = WithSettings(Between(colors, [image](Color color) { image->SetTint(color); }));
    _alphaBuilder = WithSettings(Between(alphas, [image](float alpha) { image->SetAlpha(alpha); }));
}

void MotionImage::Play() {
    if (!IsAwaken() || IsActive()) return;
    if (_targetType == ETargetType::Color) {
        // Only with isFrom does the start differ from the image's look at waking, so only then is
        // it set ahead of the motion.
        if (_isFrom) _target->SetTint(_targetColor);
        PlayOn(_handle, _colorBuilder);
    } else {
        if (_isFrom) _target->SetAlpha(_targetAlpha);
        PlayOn(_handle, _alphaBuilder);
    }
}

MotionRectTransform::MotionRectTransform(const Props& props)
    : MotionAnimation(props),
      _willMove(Will(props, "willMove", "position")),
      _position(TargetState<Vec2>::Read(props, "position")),
      _willSize(Will(props, "willSize", "size")),
      _size(TargetState<Vec2>::Read(props, "size")) {}

void MotionRectTransform::Prepare() {
    RectTransform* rect = _target = &RectOf(*this);
    // For an element at (10, 0) with a relative target of (0, 50), the motion runs from (10, 0) to
    // (10, 50), or the other way with isFrom.
    _posBuilder = WithSettings(
        Between(_position.Ends(rect->AnchoredPosition()), [rect](Vec2 value) { rect->SetAnchoredPosition(value); }));
    _sizeBuilder = WithSettings(Between(_size.Ends(rect->Size()), [rect](Vec2 value) { rect->SetSize(value); }));
}

void MotionRectTransform::Play() {
    if (!IsAwaken() || !HasWill() || IsActive()) return;
    if (_willMove) {
        // Without isFrom the first end is the present position, so this changes nothing; with it
        // the element jumps to its start. The builder keeps the ends fixed in Prepare.
        _target->SetAnchoredPosition(_position.Ends(_target->AnchoredPosition()).first);
        PlayOn(_posHandle, _posBuilder);
    }
    if (_willSize) {
        _target->SetSize(_size.Ends(_target->Size()).first);
        PlayOn(_sizeHandle, _sizeBuilder);
    }
}

void MotionRectTransform::Stop() {
    if (!HasWill()) return;
    for (MotionHandle* handle : {&_posHandle, &_sizeHandle}) {
        // Completing an endless motion would jump it to the end of its first pass, so it is
        // cancelled instead. An idle handle ignores both calls, so a property that is not animated
        // stays as it is.
        Loops() == Motion::Forever ? handle->Cancel() : handle->Complete();
    }
}

MotionTransform::MotionTransform(const Props& props)
    : MotionAnimation(props),
      _willMove(Will(props, "willMove", "position")),
      _position(TargetState<Vec3>::Read(props, "position")),
      _willRotate(Will(props, "willRotate", "rotation")),
      _rotation(TargetState<Vec3>::Read(props, "rotation")),
      _willScale(Will(props, "willScale", "scale")),
      _scale(TargetState<Vec3>::Read(props, "scale")) {}

void MotionTransform::Prepare() {
    // Found before the ends are read, because the getters and setters below choose between element
    // and object by it.
    _element = Object().GetComponent<RectTransform>();
    // Captures the component and not the element, so that each write goes through the setter and
    // lands in the space the end was read from.
    _posBuilder = WithSettings(Between(_position.Ends(Position()), [this](Vec3 value) { SetPosition(value); }));
    _rotBuilder = WithSettings(Between(_rotation.Ends(Rotation()), [this](Vec3 value) { SetRotation(value); }));
    _scaleBuilder = WithSettings(Between(_scale.Ends(Scale()), [this](Vec3 value) { SetScale(value); }));
}

void MotionTransform::Play() {
    if (!IsAwaken() || !HasWill() || IsActive()) return;
    if (_willMove) {
        SetPosition(_position.Ends(Position()).first);
        PlayOn(_posHandle, _posBuilder);
    }
    if (_willRotate) {
        SetRotation(_rotation.Ends(Rotation()).first);
        PlayOn(_rotHandle, _rotBuilder);
    }
    if (_willScale) {
        SetScale(_scale.Ends(Scale()).first);
        PlayOn(_scaleHandle, _scaleBuilder);
    }
}

void MotionTransform::Stop() {
    if (!HasWill()) return;
    for (MotionHandle* handle : {&_posHandle, &_rotHandle, &_scaleHandle}) {
        // Each handle reports its end, but Ended stays silent while another still runs, so the
        // component's action runs once, after the last.
        Loops() == Motion::Forever ? handle->Cancel() : handle->Complete();
    }
}

// An element's local position is its offset in the layout; its turn is about the axis that faces the player.
Vec3 MotionTransform::Position() const {
    // SetPosition has to choose the same space as this, or ends read in one would be written in
    // the other. An element has no depth, so z is filled with 0 here and dropped when written.
    if (_element) return Vec3(_position.IsLocal ? _element->AnchoredPosition() : _element->WorldPosition(), 0);
    return _position.IsLocal ? Object().LocalPosition : Object().Position();
}

Vec3 MotionTransform::Rotation() const {
    // Only the z turn of a target counts for an element, and isLocal makes no difference to it.
    if (_element) return Vec3(0, 0, _element->Rotation());
    return ToEulerDegrees(_rotation.IsLocal ? Object().LocalRotation : Object().Rotation());
}

// The 1 only fills the third number, which SetScale drops for an element.
Vec3 MotionTransform::Scale() const { return _element ? Vec3(_element->Scale(), 1) : Object().LocalScale; }

void MotionTransform::SetPosition(Vec3 value) {
    if (!_element) {
        // The cast gives both branches of the conditional the type void, which the assignment
        // alone would not have.
        _position.IsLocal ? void(Object().LocalPosition = value) : Object().SetPosition(value);
    } else if (_position.IsLocal) {
        _element->SetAnchoredPosition(Vec2(value));
    } else {
        _element->SetWorldPosition(Vec2(value));
    }
}

void MotionTransform::SetRotation(Vec3 value) {
    if (_element) return _element->SetRotation(value.z);
    _rotation.IsLocal ? void(Object().LocalRotation = FromEulerDegrees(value))
                      : Object().SetRotation(FromEulerDegrees(value));
}

void MotionTransform::SetScale(Vec3 value) {
    if (_element) return _element->SetScale(Vec2(value));
    Object().LocalScale = value;
}

}  // namespace lf
