#include "engine/canvas/qt/structure_items.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/qt/control_items.h"

namespace lf {
namespace {

void AnnounceUsable(QQuickItem& item) {
    if (auto* selectable = qobject_cast<SelectableItem*>(&item)) Q_EMIT selectable->usableChanged();
    for (QQuickItem* child : item.childItems()) AnnounceUsable(*child);
}

}  // namespace

GroupItem::GroupItem() {
    connect(this, &GroupItem::interactableChanged, this, [this] { AnnounceUsable(*this); });
}

ViewItem::ViewItem() { setImplicitSize(Canvas::Width, Canvas::Height); }

}  // namespace lf
