#include "ui/growth/sanctuary/sanctuary_screens.h"

#include "ui/growth/sanctuary/altar_tab.h"
#include "ui/growth/sanctuary/artifact_tab.h"
#include "ui/growth/sanctuary/essence_tab.h"
#include "ui/growth/sanctuary/slate_tab.h"

namespace lf {

void RegisterSanctuaryScreens(ComponentRegistry& registry) {
    registry.Add<ArtifactCard, AltarToggleByKind, SlateToggleHelper, EssenceToggleHelper>();
    RegisterScreens<SanctuaryArtifactTapPresenter, AltarTabPresenter, SlateTapPresenter, EssenceTapPresenter>(registry);
}

}  // namespace lf
