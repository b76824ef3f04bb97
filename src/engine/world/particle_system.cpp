/*
 * Plays one effect at an object. Play fixes the start and seed, Stop marks the age at which births
 * end, and Draw hands both to the effect along with a velocity measured between draws.
 */
#include "engine/world/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/world/particle_effect.h"

namespace lf {

ParticleSystem::ParticleSystem(const Props& props)
    : _effect(ParticleEffect::Named(props.at("effect"))), _playOnEnable(props.value("playOnEnable", true)) {}

void ParticleSystem::Play() {
    _startedAt = Time::Now();
    // The default is infinity, which means not stopped.
    _stoppedAt = EffectPlay().StoppedAt;
    _seed = Random::Cosmetic().Next();
    _drawnPosition = Object().Position();
    _drawnAge = 0;
    _velocity = Vec3(0);
}

void ParticleSystem::Stop() {
    // The min keeps the first stop, so stopping again does not let more be born.
    if (_startedAt) _stoppedAt = std::min(_stoppedAt, Age());
}

bool ParticleSystem::IsPlaying() const {
    // After a stop it plays on for the longest life, so the last particle born can finish.
    return _startedAt && Age() < std::min(_effect.Length(), _stoppedAt + _effect.LongestLife());
}

void ParticleSystem::Draw(WorldCanvas& canvas) {
    if (!IsPlaying()) return;
    const Vec3 position = Object().Position();
    const float age = Age();
    // Two draws at the same age keep the former velocity instead of dividing by zero.
    if (age > _drawnAge) _velocity = (position - _drawnPosition) / (age - _drawnAge);
    _drawnPosition = position;
    _drawnAge = age;
    _effect.Draw(canvas, {position, Object().Rotation(), Object().Scale().x, _velocity, age, _stoppedAt, _seed});
}

void ParticleSystem::OnShown() {
    _startedAt.reset();
    if (_playOnEnable) Play();
}

float ParticleSystem::Age() const { return static_cast<float>(Time::Now() - *_startedAt); }

}  // namespace lf
