#include "ui/growth/sanctuary/sanctuary_screens.h"

#include "ui/growth/sanctuary/altar_tab.h"
#include "ui/growth/sanctuary/artifact_tab.h"
#include "ui/growth/sanctuary/essence_tab.h"
#include "ui/growth/sanctuary/slate_tab.h"

namespace lf {

// The frame around the pages. Its layout switches them, so it has no presenter.
class SanctuaryTabView : public BaseView {};

void RegisterSanctuaryScreens(ComponentRegistry& registry) {
    registry.Add<SanctuaryTabView, ArtifactCard, AltarToggleByKind, SlateToggleHelper, EssenceToggleHelper>();
    RegisterScreens<SanctuaryArtifactTapPresenter, AltarTabPresenter, SlateTapPresenter, EssenceTapPresenter>(registry);
}

}  // namespace lf
