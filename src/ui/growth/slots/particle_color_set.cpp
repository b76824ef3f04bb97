/*
 * Spreads one base colour over a main particle effect and its children, each child through its own
 * modifier. The constructor pairs children and modifiers by index, and ApplyColors relies on that
 * pairing.
 */
#include "ui/growth/slots/particle_color_set.h"

#include "engine/canvas/elements.h"

namespace lf {

// Alpha is treated like the other channels: 0.8 with an operand of 0.5 gives 0.4 multiplied, or
// 1.3 added.
Color ParticleColorSet::ColorModifier::Apply(Color color) const {
    const glm::vec4 base(color.r, color.g, color.b, color.a);
    const glm::vec4 result = Type == ColorModifierType::Multiply ? base * Operand : base + Operand;
    return {result.r, result.g, result.b, result.a};
}

ParticleColorSet::ParticleColorSet(const Props& props)
    : _mainEffect(Require<UiParticles>(*this)),
      _color(_mainEffect.StartColor()),
      _childs(Object().GetComponentsInChildren<UiParticles>()) {
    // The search also returns the main effect, which would otherwise take the first child's
    // modifier.
    std::erase(_childs, &_mainEffect);
    for (const Props& modifier : props.value("modifiedColors", Props::array())) {
        _modifiedColors.push_back(
            {EnumProp(modifier, "type", ColorModifierType::Multiply), modifier.at("color").get<glm::vec4>()});
    }
    // Children without a modifier get the neutral default, and surplus modifiers are dropped, so
    // ApplyColors can index both lists alike.
    _modifiedColors.resize(_childs.size());
}

void ParticleColorSet::ApplyColors(Color color) {
    _color = color;
    _mainEffect.SetStartColor(color);
    for (std::size_t i = 0; i < _childs.size(); ++i) _childs[i]->SetStartColor(_modifiedColors[i].Apply(color));
}

void ParticleColorSet::Play() {
    _mainEffect.Clear();
    _mainEffect.Play();
}

}  // namespace lf
