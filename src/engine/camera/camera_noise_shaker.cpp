/*
 * Keeps a single shake at a time and works out its offset from the clock whenever asked, with no
 * update of its own.
 */
#include "engine/camera/camera_noise_shaker.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/time.h"

namespace lf {

CameraNoiseShaker::CameraNoiseShaker(const Props& props)
    : _unitsPerAmplitude(props.value("unitsPerAmplitude", 0.11f)) {}

void CameraNoiseShaker::OnEnable() {
    WhileEnabled().Listen<CameraShakeEvent>([this](const CameraShakeEvent& shake) {
        // A shake weaker than what is left of the current one is dropped. Halfway through an
        // amplitude of 2 the strength is 0.5, so 0.4 is ignored and 0.5 takes over.
        if (shake.Amplitude < Strength()) return;
        _shake = shake;
        _startedAt = Time::Now();
    });
}

float CameraNoiseShaker::Strength() const {
    const auto age = static_cast<float>(Time::Now() - _startedAt);
    // Also catches a duration of 0, the idle state, before the division.
    if (age >= _shake.Duration) return 0;
    const float left = 1 - age / _shake.Duration;
    return _shake.Amplitude * left * left;
}

// Two unrelated rates, so that the path never looks like a circle.
Vec3 CameraNoiseShaker::Offset() const {
    const float phase = static_cast<float>(Time::Now() - _startedAt) * _shake.Frequency * glm::two_pi<float>();
    return Vec3(std::sin(phase * 0.83f) * 0.7f, std::cos(phase * 1.17f), 0) * Strength() * _unitsPerAmplitude;
}

}  // namespace lf
