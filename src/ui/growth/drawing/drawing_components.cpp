/*
 * Registers the card component of the drawing screens and the presenters of the tab, the result
 * popup and the odds popup.
 */
#include "ui/growth/drawing/drawing_components.h"

#include "ui/growth/drawing/drawing_per_table_popup.h"
#include "ui/growth/drawing/drawing_result_popup.h"
#include "ui/growth/drawing/drawing_tab.h"

namespace lf {

void RegisterDrawingScreens(ComponentRegistry& registry) {
    registry.Add<DrawingCard>();
    RegisterScreens<DrawingTabPresenter, DrawingResultPopupPresenter, DrawingPerTablePopupPresenter>(registry);
}

}  // namespace lf
