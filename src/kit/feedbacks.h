#pragma once

#include <optional>
#include <vector>

#include "app/sound/sound_type.h"
#include "engine/camera/camera_noise_shaker.h"
#include "engine/scene/scene_object.h"
#include "engine/world/draw_list.h"

namespace lf {

class ParticleEffect;

// What the player sees and hears of one happening, all optional: an "effect" at its object, one of "sounds", a
// "flash" of the parent's figure in that colour, a camera "shake" of that amplitude. Once played, it
// rests for "pause" seconds.
class Feedbacks : public Component {
public:
    explicit Feedbacks(const Props& props = Props::object());

    // The feedbacks on the child of that name, or null.
    static Feedbacks* Below(const SceneObject& parent, std::string_view name);

    void Play() { Play(Object().Position()); }
    void Play(const Vec3& position);

    Signal<> OnPlayed;

private:
    void PlaySound() const;

    const ParticleEffect* _effect = nullptr;
    std::vector<ESoundType> _sounds;
    std::optional<Rgb> _flash;
    float _shake;
    float _pause;
    double _restsUntil = 0;
};

}  // namespace lf
