/*
 * Plays the effect, sound, flash and camera shake set up for one happening, leaving out those that
 * are not set. Play is held back by a rest kept in each object, while sounds are also held back by
 * a pause shared between objects, so a feedback can be seen without being heard.
 */
#include "kit/feedbacks.h"

#include <map>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/described_props.h"
#include "engine/world/effect_bursts.h"
#include "engine/world/figure.h"
#include "engine/world/particle_effect.h"

namespace lf {
namespace {

constexpr float FlashSeconds = 0.14f;
constexpr float ShakeSeconds = 0.35f;
// One blow on thirty monsters should sound like one blow.
constexpr double LeastSecondsBetweenSounds = 0.07;

// Kept outside the objects, so that many Feedbacks with the same first sound share one pause.
struct SoundPauses {
    std::map<ESoundType, double> EndsAt;
};

}  // namespace

Feedbacks::Feedbacks(const Props& props)
    : _sounds(ReadProps<std::vector<ESoundType>>(props.value("sounds", Props::array()))),
      _shake(props.value("shake", 0.0f)),
      _pause(props.value("pause", 0.0f)) {
    if (props.contains("effect")) _effect = &ParticleEffect::Named(props["effect"]);
    if (props.contains("flash")) _flash = props["flash"].get<Rgb>();
}

// Null both when there is no such child and when the child has no Feedbacks, so callers need a
// single check.
Feedbacks* Feedbacks::Below(const SceneObject& parent, std::string_view name) {
    const SceneObject* child = parent.Find(name);
    return child ? child->GetComponent<Feedbacks>() : nullptr;
}

void Feedbacks::Play(const Vec3& position) {
    // A call during the rest is dropped, not queued, and OnPlayed stays silent. With a pause of 0
    // every call passes.
    if (Time::Now() < _restsUntil) return;
    _restsUntil = Time::Now() + _pause;
    if (_effect) EffectBursts::Play(*_effect, position, Object().Rotation(), Object().Scale().x);
    if (!_sounds.empty()) PlaySound();
    if (_flash && Object().Parent()) {
        if (auto* figure = Object().Parent()->GetComponentInChildren<Figure>(false))
            figure->Flash(*_flash, FlashSeconds);
    }
    if (_shake > 0) TriggerEvent(CameraShakeEvent{.Duration = ShakeSeconds, .Amplitude = _shake});
    OnPlayed.Emit();
}

void Feedbacks::PlaySound() const {
    // The first sound stands for the whole list. A sound not yet in the map starts at 0, so it is
    // not held back by an earlier play.
    double& pauseEndsAt = PerRun<SoundPauses>().EndsAt[_sounds.front()];
    if (Time::Now() < pauseEndsAt) return;
    // After a sound at 1.00 seconds, one at 1.05 is skipped and one at 1.08 is heard.
    pauseEndsAt = Time::Now() + LeastSecondsBetweenSounds;
    SoundTypeUtils::TryPlay(_sounds[Random::Cosmetic().Range(0, static_cast<int>(_sounds.size()))]);
}

}  // namespace lf
