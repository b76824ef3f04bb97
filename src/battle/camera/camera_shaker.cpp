#include "battle/camera/camera_shaker.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace lf {

void CameraShaker::Shake(const OnRequestCameraShake& request) {
    _shake.Complete();
    const Vec3 rest = Object().LocalPosition;
    // The amplitude dies away to nothing, which leaves the object where it was.
    _shake.Play({.From = request.Strength, .To = 0, .Duration = request.Duration}, [this, rest](float amplitude) {
        const auto stray = [amplitude] { return Random::Cosmetic().Range(-amplitude, amplitude); };
        Object().LocalPosition = rest + Vec3{stray(), stray(), stray()};
    });
}

}  // namespace lf
