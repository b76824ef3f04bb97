/*
 * Controls a particle effect together with the effects below it in the item tree. Play, Stop and
 * Clear walk that tree, while the playing state and the tint concern this element's own item
 * alone.
 */
#include "engine/canvas/ui_particles.h"

#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/particles_item.h"

namespace lf {
namespace {

void WithNested(QQuickItem& item, void (ParticlesItem::*action)()) {
    // An item of another kind is passed over but its children are still visited, so an effect
    // inside a plain container is reached.
    if (auto* particles = qobject_cast<ParticlesItem*>(&item)) (particles->*action)();
    for (QQuickItem* child : item.childItems()) WithNested(*child, action);
}

}  // namespace

void UiParticles::Play() { WithNested(ItemAs<ParticlesItem>(), &ParticlesItem::Play); }

void UiParticles::Stop() { WithNested(ItemAs<ParticlesItem>(), &ParticlesItem::StopEmitting); }

void UiParticles::Clear() { WithNested(ItemAs<ParticlesItem>(), &ParticlesItem::Clear); }

bool UiParticles::IsPlaying() const { return ItemAs<ParticlesItem>().IsPlaying(); }

Color UiParticles::StartColor() const { return FromQt(ItemAs<ParticlesItem>().Tint); }

void UiParticles::SetStartColor(Color color) { ItemAs<ParticlesItem>().Tint = ToQt(color); }

void UiParticles::OnEnable() {
    // Only this item's flag is asked; Play then starts the nested effects too.
    if (ItemAs<ParticlesItem>().PlayOnEnable) Play();
}

void UiParticles::OnDisable() { Clear(); }

}  // namespace lf
