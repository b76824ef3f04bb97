#pragma once

#include <vector>

#include "engine/canvas/ui_particles.h"
#include "engine/scene/props.h"

namespace lf {

// Recolours the particle effect of its object, and the effects inside it, with one colour. The layout's
// `modifiedColors` shade the children in order: [{type: "Multiply", color: [1, 1, 1, 0.5]}].
class ParticleColorSet : public Component {
public:
    enum class ColorModifierType { Additive, Multiply };
    BOOST_DESCRIBE_NESTED_ENUM(ColorModifierType, Additive, Multiply)

    // The default leaves a colour as it is. Sums are not clamped.
    struct ColorModifier {
        ColorModifierType Type = ColorModifierType::Multiply;
        glm::vec4 Operand{1};

        Color Apply(Color color) const;
    };

    explicit ParticleColorSet(const Props& props);

    void ApplyColors(Color color);
    void ApplyColors() { ApplyColors(_color); }
    // From the start, with the live particles cleared.
    void Play();

private:
    UiParticles& _mainEffect;
    Color _color;
    std::vector<UiParticles*> _childs;
    std::vector<ColorModifier> _modifiedColors;
};

}  // namespace lf
