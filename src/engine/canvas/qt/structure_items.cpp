/*
 * Creates QML items from components and gives the structural elements their behaviour at run time.
 * CreateItem builds a component under a given parent, and a decoration calls it on itself when
 * realized. A group passes a change of its interactable flag down its subtree.
 */
#include "engine/canvas/qt/structure_items.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "engine/canvas/canvas.h"
#include "engine/canvas/qt/control_items.h"
#include "engine/core/log.h"

namespace lf {
namespace {

void AnnounceUsable(QQuickItem& item) {
    if (auto* selectable = qobject_cast<SelectableItem*>(&item)) Q_EMIT selectable->usableChanged();
    for (QQuickItem* child : item.childItems()) AnnounceUsable(*child);
}

}  // namespace

QQuickItem& CreateItem(QQmlComponent& source, QQuickItem& parent) {
    QQmlContext* context = source.creationContext() ? source.creationContext() : source.engine()->rootContext();
    QObject* object = source.beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    // Before the bindings run, as they may use `parent`.
    if (item) {
        // Sets both the QObject parent, which owns the item, and the visual parent, which places
        // and draws it.
        item->setParent(&parent);
        item->setParentItem(&parent);
    }
    if (object) source.completeCreate();
    if (item) return *item;
    delete object;
    throw std::runtime_error(object ? "its root is not an Item" : source.errorString().trimmed().toStdString());
}

void DecorationItem::Realize() {
    // Clearing the source first makes a second call do nothing, also after a failed creation.
    if (QQmlComponent* source = std::exchange(_source, nullptr)) {
        Log::Guard("Making a decoration", [&] { CreateItem(*source, *this); });
    }
}

GroupItem::GroupItem() {
    connect(this, &GroupItem::interactableChanged, this, [this] { AnnounceUsable(*this); });
}

ViewItem::ViewItem() { setImplicitSize(Canvas::Width, Canvas::Height); }

}  // namespace lf
