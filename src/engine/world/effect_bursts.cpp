/*
 * Queues one-off effects in a single system that Play creates when there is none. Play appends a
 * burst with its start time and seed, and Draw drops the bursts that have run out and draws the
 * rest from their age alone.
 */
#include "engine/world/effect_bursts.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/singleton.h"
#include "engine/world/particle_effect.h"

namespace lf {
namespace {

constexpr size_t MostBursts = 64;

}  // namespace

void EffectBursts::Play(const ParticleEffect& effect, const Vec3& position, const Quat& rotation, float scale) {
    auto& current = PerRun<Ref<EffectBursts>>();
    if (!current) current = CreateSystem<EffectBursts>();
    auto& bursts = current->_bursts;
    if (bursts.size() == MostBursts) bursts.pop_front();
    // The effect is kept by address, so it must outlive the burst, as those from
    // ParticleEffect::Named do.
    bursts.push_back({&effect, position, rotation, scale, Time::Now(), Random::Cosmetic().Next()});
}

void EffectBursts::Draw(WorldCanvas& canvas) {
    const auto ageOf = [now = Time::Now()](const Burst& burst) { return static_cast<float>(now - burst.StartedAt); };
    // A looping effect has an infinite Length, so it is not erased here.
    std::erase_if(_bursts, [&](const Burst& burst) { return ageOf(burst) >= burst.Effect->Length(); });
    for (const Burst& burst : _bursts) {
        burst.Effect->Draw(canvas, {.Position = burst.Position,
                                    .Rotation = burst.Rotation,
                                    .Scale = burst.Scale,
                                    .Age = ageOf(burst),
                                    .Seed = burst.Seed});
    }
}

}  // namespace lf
