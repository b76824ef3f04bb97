/*
 * Moves its object at a constant velocity until a trigger contact, then replaces it with an
 * explosion. DestroyAfter gives the explosion and the first child their own remaining lifetimes,
 * independent of the projectile.
 */
#include "battle/damage/projectile.h"

#include "engine/core/waits.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"

namespace lf {
namespace {

class DestroyAfter : public Component {
public:
    explicit DestroyAfter(float seconds) {
        Life().Run(After(seconds, [this] { Object().Destroy(); }));
    }
};

}  // namespace

Projectile::Projectile(const Props& props)
    : _explosion(props.at("explosion")),
      _destroyExplosion(props.value("destroyExplosion", 4.0f)),
      _destroyChildren(props.value("destroyChildren", 2.0f)),
      _velocity(props.value("velocity", Vec2(0))) {}

void Projectile::Awake() {
    Life().Observe(Object().RequireComponent<Collider>().OnTriggerEnter, [this] { Explode(); });
}

void Projectile::Update() {
    Object().SetPosition(Object().Position() + VectorUtils::XY0(_velocity) * Time::DeltaTime());
}

void Projectile::Explode() {
    // Further contacts may be reported once the object is already destroyed; they must not create
    // a second explosion.
    if (Object().IsDestroyed()) return;
    // Created inactive, so its place and timer are set before it is shown.
    SceneObject& explosion = Templates::Get(_explosion).InstantiateInactive();
    explosion.SetPosition(Object().Position());
    explosion.AddComponent<DestroyAfter>(_destroyExplosion);
    explosion.Show();

    // Has to come before the loop, which detaches the children and would leave no first child to
    // find.
    if (Object().ChildCount() > 0) Object().Child(0).AddComponent<DestroyAfter>(_destroyChildren);
    for (SceneObject* child : Object().Children()) {
        // Saved before the parent is dropped and set again afterwards, so the child stays where it
        // was.
        const Vec3 position = child->Position();
        child->SetParent(nullptr);
        child->SetPosition(position);
    }
    Object().Destroy();
}

}  // namespace lf
