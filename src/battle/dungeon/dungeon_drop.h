#pragma once

#include <string>

#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

class ParticleSystem;

// What a monster leaves behind in a dungeon, for show: it lies glowing until the hero touches it, and flies to him when
// the run ends. Its children "Splash", "Loop" and "Get" are its effects.
class DungeonDrop : public Component {
public:
    // Starts a drop from the SimpleObjectPooler on `owner`, unless all its drops are out.
    static void DropFromPoolOf(const SceneObject& owner, const Vec3& position);

    explicit DungeonDrop(const Props& props);

    void Init(const Vec3& position);

    // Flies to where the hero stands now, over a point `_upperScale` above the midpoint.
    Task<> TakeEffect();
    // The collection: unless hidden, the collect effect plays and the drop goes back to its pool a second later.
    Task<> PlayDestroyEffect();
    void DestroyEffect();

protected:
    // What the hero's touch runs; the coin names it in its own words.
    virtual Task<> OnTouched() { return PlayDestroyEffect(); }

private:
    void OnEnable() override;
    Task<> MoveTo(Vec3 target, EEase ease);

    ParticleSystem& _splashEffect;
    ParticleSystem& _loopEffect;
    ParticleSystem& _getEffect;
    std::string _dropSound;
    float _upperScale;
    float _duration;
    bool _isCollected = false;
};

class DropCoin : public DungeonDrop {
public:
    using DungeonDrop::DungeonDrop;

    Task<> PlayDestoryEffect() { return PlayDestroyEffect(); }

protected:
    Task<> OnTouched() override { return PlayDestoryEffect(); }
};

class DropStone : public DungeonDrop {
public:
    using DungeonDrop::DungeonDrop;
};

}  // namespace lf
