/*
 * Shows a pooled drop at a given place and then plays out its end. A touch marks it as collected
 * and runs OnTouched, which a subclass may override; OnGetDroppedObject sends a drop that is still
 * untouched over to the hero in two legs. Both tasks belong to the time the drop is enabled, and
 * Init makes it ready for its next use.
 */
#include "battle/dungeon/dungeon_drop.h"

#include "app/sound/sound_utils.h"
#include "contracts/spawner_events.h"
#include "engine/physics/collider.h"
#include "engine/world/particle_system.h"
#include "kit/level_manager.h"
#include "kit/pools/object_pooler.h"

namespace lf {
namespace {

constexpr double SecondsUntilGone = 1;

}  // namespace

void DungeonDrop::DropFromPoolOf(const SceneObject& owner, const Vec3& position) {
    SceneObject* drop = owner.RequireComponent<SimpleObjectPooler>().GetPooledGameObject();
    if (drop) drop->RequireComponent<DungeonDrop>().Init(position);
}

DungeonDrop::DungeonDrop(const Props& props)
    : _splashEffect(Object().Require<ParticleSystem>("Splash")),
      _loopEffect(Object().Require<ParticleSystem>("Loop")),
      _getEffect(Object().Require<ParticleSystem>("Get")),
      _dropSound(props.at("dropSound")),
      _upperScale(props.value("upperScale", 5.0f)),
      _duration(props.value("duration", 0.5f)) {}

// The object comes from a pool, so what its last use left behind is undone here: the collected
// mark, the position, and the loop effect that DestroyEffect hid. The position is set before Show,
// so that the drop does not appear at its old place.
void DungeonDrop::Init(const Vec3& position) {
    _isCollected = false;
    Object().SetPosition(position);
    Object().Show();
    SoundUtils::TryPlaySfx(_dropSound);
    _splashEffect.Play();
    _loopEffect.Object().Show();
    _loopEffect.Play();
}

void DungeonDrop::OnEnable() {
    WhileEnabled().Observe(Object().RequireComponent<Collider>().OnTriggerEnter, [this] {
        // The first touch finds false and leaves true behind, so further touches do not start the
        // collection again.
        if (!std::exchange(_isCollected, true)) WhileEnabled().Run(OnTouched());
    });
    WhileEnabled().Listen<spawner_events::OnGetDroppedObject>([this] {
        if (!_isCollected) WhileEnabled().Run(TakeEffect());
    });
}

Task<> DungeonDrop::TakeEffect() {
    const Character* hero = LevelManager::FindPlayer();
    if (!hero) co_return;
    // Where the hero is at this moment: the drop does not follow him afterwards.
    const Vec3 target = hero->Object().Position();
    // With the drop at x = 0, the hero at x = 4 and the default _upperScale of 5, this leg ends at
    // x = 2, raised by 5 * Up.
    co_await MoveTo((Object().Position() + target) / 2.0f + Up * _upperScale, EEase::InQuad);
    co_await MoveTo(target, EEase::OutQuad);
}

Task<> DungeonDrop::MoveTo(Vec3 target, EEase ease) {
    // Each leg takes twice _duration, so the default of 0.5 gives one second a leg and two for the
    // flight. `from` is read when the leg starts, which lets the second go on from the top of the
    // first.
    return Animate({.Duration = 2 * _duration, .Ease = ease}, [this, from = Object().Position(), target](float share) {
        Object().SetPosition(Lerp(from, target, share));
    });
}

void DungeonDrop::DestroyEffect() {
    _loopEffect.Object().Hide();
    _getEffect.Play();
}

Task<> DungeonDrop::PlayDestroyEffect() {
    if (!Object().IsActiveInHierarchy()) co_return;
    DestroyEffect();
    // The object must stay shown while the collect effect plays, as hiding it at once would cut
    // the effect off.
    co_await Delay(SecondsUntilGone);
    Object().Hide();
}

}  // namespace lf
