#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

enum class ELoopType { Restart, Yoyo, Incremental };
BOOST_DESCRIBE_ENUM(ELoopType, Restart, Yoyo, Incremental)

// A motion prepared once, with its ends fixed: it writes one property, from its start at 0 to its end at 1, and can
// be played any number of times.
struct MotionBuilder {
    std::function<void(float)> Write;
    float Duration = 0;
    EEase Ease = EEase::Linear;
    // Evenly spaced values that take the place of the ease, when there are two or more.
    std::vector<float> Curve;
    // -1 is endless.
    int Loops = 1;
    ELoopType LoopType = ELoopType::Restart;

    // Where the property is at that point of that pass.
    void WriteAt(int pass, float progress) const;
};

// One running motion of a component, which ends with it.
class MotionHandle {
public:
    bool IsActive() const { return _motion != nullptr; }
    // `onEnd` runs when it has played out, or is cancelled or completed.
    void Play(const MotionBuilder& motion, std::function<void()> onEnd);
    // Stops where it is.
    void Cancel();
    // Jumps to the end of its last pass.
    void Complete();

private:
    Task<> Run();
    void End();

    const MotionBuilder* _motion = nullptr;
    std::function<void()> _onEnd;
    Task<> _task;
};

// The two ends of a moved property: from its value when the motion was prepared to Target (or that value + Target,
// when IsRelative), or the other way with IsFrom. IsLocal takes positions and turns in the parent's space.
template <class Vector>
struct TargetState {
    bool IsFrom = false;
    bool IsRelative = false;
    bool IsLocal = false;
    Vector Target{};

    // From a layout's object such as {target: [0, 50], isRelative: true}; none when the layout leaves it out.
    static TargetState Read(const Props& props, const char* property) {
        if (!props.contains(property)) return {};
        const Props& state = props.at(property);
        return {.IsFrom = state.value("isFrom", false),
                .IsRelative = state.value("isRelative", false),
                .IsLocal = state.value("isLocal", false),
                .Target = state.at("target").get<Vector>()};
    }
    std::pair<Vector, Vector> Ends(const Vector& current) const {
        const Vector target = IsRelative ? current + Target : Target;
        return IsFrom ? std::pair(target, current) : std::pair(current, target);
    }
};

// The base of the components with which a layout animates its own element on the game's clock. The ends of the motion
// are fixed when the component wakes. Properties: isStartOnAwake, isStartOnEnable, duration, loops (-1 is endless),
// loopType, and ease or a `curve` of evenly spaced values.
class MotionAnimation : public Component {
public:
    // Ignored before the component wakes and while a motion of it runs.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // `action` runs each time the motions have played out or are stopped; an endless one only ends when stopped.
    void WithOnEnd(std::function<void()> action) { _onEnd = std::move(action); }
    virtual bool IsActive() const = 0;

    bool IsAwaken() const { return _isAwaken; }
    bool IsStartOnAwake() const { return _isStartOnAwake; }
    bool IsStartOnEnable() const { return _isStartOnEnable; }
    EEase Ease() const { return _ease; }
    float Duration() const { return _duration; }
    int Loops() const { return _loops; }
    ELoopType LoopType() const { return _loopType; }

protected:
    explicit MotionAnimation(const Props& props);

    const Props& Settings() const { return _props; }
    // A motion of one property over `Duration`, with this component's ease, curve and loops.
    MotionBuilder WithSettings(std::function<void(float)> write) const;
    // Sets the loops only where they are more than one pass.
    MotionBuilder WithLoop(MotionBuilder motion) const;
    void PlayOn(MotionHandle& handle, const MotionBuilder& motion);

private:
    // Prepares the motions, from the element as it is now.
    virtual void Prepare() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Ended();

    Props _props;
    bool _isStartOnAwake;
    bool _isStartOnEnable;
    EEase _ease;
    std::vector<float> _curve;
    float _duration;
    int _loops;
    ELoopType _loopType;
    bool _isAwaken = false;
    std::function<void()> _onEnd;
};

}  // namespace lf
