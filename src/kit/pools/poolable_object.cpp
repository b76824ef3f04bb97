/*
 * Hides the object LifeTime seconds after it is enabled; at zero or less no timer starts, and
 * something else must hide it.
 */
#include "kit/pools/poolable_object.h"

#include "engine/core/waits.h"

namespace lf {

PoolableObject::PoolableObject(const Props& props) : LifeTime(props.value("lifeTime", 0.0f)) {}

void PoolableObject::OnEnable() {
    if (LifeTime > 0) WhileEnabled().Run(After(LifeTime, [this] { ReturnToPool(); }));
}

}  // namespace lf
