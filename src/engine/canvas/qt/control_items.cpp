/*
 * Works out the values that the controls' QML faces bind to: whether a control is usable, how full
 * a slider is and how far a list is scrolled. A list sends every change of its own size and of its
 * content's place or size through one signal, so its derived properties refresh together.
 */
#include "engine/canvas/qt/control_items.h"

#include <algorithm>

namespace lf {

SelectableItem::SelectableItem() {
    connect(this, &SelectableItem::interactableChanged, this, &SelectableItem::usableChanged);
}

bool SelectableItem::IsUsable() const {
    // One switched-off group anywhere above is enough, whatever the nearer ones say.
    for (auto* group = Enclosing<GroupItem>(*this); group; group = Enclosing<GroupItem>(*group)) {
        if (!group->Interactable) return false;
    }
    return Interactable;
}

SliderItem::SliderItem() {
    Interactable = false;
    TakesDrag = true;
}

float SliderItem::Position() const {
    // Min 10, Max 30 and Value 25 give 0.75. Value 40 gives 1.5, which is shown as 1.
    const float share = (Value - Min) / (Max - Min);
    // Written so that an empty or infinite range, which gives NaN, shows an empty bar.
    return Max > Min && share > 0 ? std::min(share, 1.f) : 0;
}

ScrollItem::ScrollItem() {
    TakesDrag = true;
    setClip(true);
    connect(this, &QQuickItem::widthChanged, this, &ScrollItem::moved);
    connect(this, &QQuickItem::heightChanged, this, &ScrollItem::moved);
}

void ScrollItem::SetContent(QQuickItem* content) {
    // Otherwise the former content would go on raising `moved` here.
    if (_content) _content->disconnect(this);
    _content = content;
    if (!content) return;
    for (auto change :
         {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        connect(content, change, this, &ScrollItem::moved);
    }
    Q_EMIT moved();
}

QPointF ScrollItem::Offset() const {
    if (!_content) return {};
    // Content scrolled down by 120 stands at y -120, so the offset is 120.
    return {Horizontal ? -_content->x() : 0, Vertical ? -_content->y() : 0};
}

QPointF ScrollItem::Range() const {
    if (!_content) return {};
    return {Horizontal ? std::max(0., _content->width() - width()) : 0,
            Vertical ? std::max(0., _content->height() - height()) : 0};
}

qreal ScrollItem::Position() const {
    const qreal range = Vertical ? Range().y() : Range().x();
    return range > 0 ? (Vertical ? Offset().y() : Offset().x()) / range : 0;
}

qreal ScrollItem::VisibleShare() const {
    const qreal shown = Vertical ? height() : width();
    const qreal hidden = Vertical ? Range().y() : Range().x();
    // A list 400 high with content 1000 high hides 600 and so shows 0.4.
    return hidden > 0 ? shown / (shown + hidden) : 1;
}

void ScrollItem::componentComplete() {
    PointerItem::componentComplete();
    for (QQuickItem* child : childItems()) {
        // Unless the layout named a content, the first child that is no Attach becomes it.
        if (!_content && !qobject_cast<AttachItem*>(child)) SetContent(child);
    }
}

}  // namespace lf
