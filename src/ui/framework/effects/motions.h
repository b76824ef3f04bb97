#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "ui/framework/effects/motion_animation.h"

namespace lf {

class CanvasGroup;
class Image;
class RectTransform;

// Fades a canvas group from startAlpha to targetAlpha.
class MotionCanvasGroup : public MotionAnimation {
public:
    explicit MotionCanvasGroup(const Props& props);

    void Play() override;
    // Stops where it is.
    void Stop() override { _handle.Cancel(); }
    bool IsActive() const override { return _handle.IsActive(); }

private:
    void Prepare() override;

    CanvasGroup* _target = nullptr;
    float _startAlpha;
    float _targetAlpha;
    MotionHandle _handle;
    MotionBuilder _builder;
};

enum class ETargetType { Color, Alpha };
BOOST_DESCRIBE_ENUM(ETargetType, Color, Alpha)

// Takes an image's colour to targetColor (four numbers), or its alpha alone to targetAlpha; with isFrom, the other
// way. targetType picks which; without it, a layout that gives a targetColor means Color.
class MotionImage : public MotionAnimation {
public:
    explicit MotionImage(const Props& props);

    void Play() override;
    // Stops where it is.
    void Stop() override { _handle.Cancel(); }
    bool IsActive() const override { return _handle.IsActive(); }

private:
    void Prepare() override;

    Image* _target = nullptr;
    ETargetType _targetType;
    Color _targetColor;
    float _targetAlpha;
    bool _isFrom;
    MotionHandle _handle;
    MotionBuilder _colorBuilder;
    MotionBuilder _alphaBuilder;
};

// Moves and resizes an element. `position` and `size` are each like {target: [0, 50], isRelative, isFrom}; one that
// is left out is not animated.
class MotionRectTransform : public MotionAnimation {
public:
    explicit MotionRectTransform(const Props& props);

    void Play() override;
    // An endless motion stops where it is; any other jumps to its end.
    void Stop() override;
    bool IsActive() const override { return _posHandle.IsActive() || _sizeHandle.IsActive(); }
    bool HasWill() const { return _willMove || _willSize; }

private:
    void Prepare() override;

    RectTransform* _target = nullptr;
    bool _willMove;
    TargetState<Vec2> _position;
    bool _willSize;
    TargetState<Vec2> _size;
    MotionHandle _posHandle;
    MotionHandle _sizeHandle;
    MotionBuilder _posBuilder;
    MotionBuilder _sizeBuilder;
};

// Moves, turns and scales an element or an object of the world. `position`, `rotation` (degrees) and `scale` are as
// above, with three numbers and isLocal.
class MotionTransform : public MotionAnimation {
public:
    explicit MotionTransform(const Props& props);

    void Play() override;
    // An endless motion stops where it is; any other jumps to its end.
    void Stop() override;
    bool IsActive() const override { return _posHandle.IsActive() || _rotHandle.IsActive() || _scaleHandle.IsActive(); }
    bool HasWill() const { return _willMove || _willRotate || _willScale; }

private:
    void Prepare() override;
    // The present values, in the space that each state asks for.
    Vec3 Position() const;
    Vec3 Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Vec3 value);
    void SetScale(Vec3 value);

    // Null for an object of the world.
    RectTransform* _element = nullptr;
    bool _willMove;
    TargetState<Vec3> _position;
    bool _willRotate;
    TargetState<Vec3> _rotation;
    bool _willScale;
    TargetState<Vec3> _scale;
    MotionHandle _posHandle;
    MotionHandle _rotHandle;
    MotionHandle _scaleHandle;
    MotionBuilder _posBuilder;
    MotionBuilder _rotBuilder;
    MotionBuilder _scaleBuilder;
};

}  // namespace lf
