/*
 * Works out what a blow does after resistances: the plain damage times the base share, plus each
 * typed amount times its type's share. With shares 0.5 and 2, 100 plain and 10 typed give 70.
 */
#include "kit/damage/damage_resistances.h"

namespace lf {

DamageResistances::DamageResistances(const Props& props)
    : _baseShare(props.value("base", 1.0)), _typeShares(props.value("types", decltype(_typeShares){})) {}

BigWrapper DamageResistances::Apply(BigWrapper damage, std::span<const TypedDamage> typedDamages) const {
    if (_baseShare != 1) damage *= _baseShare;
    for (const TypedDamage& typed : typedDamages) damage += typed.Amount * ShareOf(typed);
    return damage;
}

double DamageResistances::ShareOf(const TypedDamage& damage) const {
    const auto found = _typeShares.find(damage.Type);
    // A type without an entry comes through in full.
    return found == _typeShares.end() ? 1 : found->second;
}

}  // namespace lf
