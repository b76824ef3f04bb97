#pragma once

#include <functional>
#include <vector>

#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

enum class ELoopType { Restart, Yoyo, Incremental };
BOOST_DESCRIBE_ENUM(ELoopType, Restart, Yoyo, Incremental)

// The base of the components with which a layout animates its own element on the game's clock. The ends of the motion
// are fixed when the component wakes. Properties: isStartOnAwake, isStartOnEnable, duration, loops (-1 is endless),
// loopType, and ease or a `curve` of evenly spaced values.
class MotionAnimation : public Component {
public:
    // Ignored before the component wakes and while the motion runs.
    void Play();
    void Stop();
    // `action` runs each time the motion has played out or is stopped.
    void WithOnEnd(std::function<void()> action) { _onEnd = std::move(action); }
    bool IsActive() const { return _isPlaying; }
    bool HasWill() const { return !_tracks.empty(); }

protected:
    // Writes one property: 0 is its start, 1 its end.
    using Track = std::function<void(float)>;
    enum class EStop { WhereItIs, AtTheEnd };

    MotionAnimation(const Props& props, EStop stop);

private:
    virtual std::vector<Track> Prepare(const Props& props) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    Task<> Run();
    void End();
    void Write(int pass, float progress) const;
    float Eased(float progress) const;

    Props _props;
    EStop _stop;
    EEase _ease;
    std::vector<float> _curve;
    float _duration;
    int _passes;
    ELoopType _loopType;
    std::vector<Track> _tracks;
    std::function<void()> _onEnd;
    bool _isPlaying = false;
    Task<> _task;
};

}  // namespace lf
