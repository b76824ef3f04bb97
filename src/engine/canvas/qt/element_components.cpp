/*
 * Decides which items of a layout become scene objects, what these are called and which components
 * they get. AddControl picks a component by the item's type while the objects are being made.
 * AddAttachedComponents runs once the tree stands and creates, through the component registry,
 * what the layout attaches to an item, with the QML properties converted to Props.
 */
#include "engine/canvas/qt/element_components.h"

#include <QJSValue>
#include <QMetaProperty>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/image_item.h"
#include "engine/canvas/qt/label_item.h"
#include "engine/canvas/qt/particles_item.h"
#include "engine/canvas/screen_fader.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/ui_particles.h"
#include "engine/scene/component_registry.h"

namespace lf {
namespace {

constexpr char LocalizedTextComponent[] = "LocalizationTextHelper";

// Tries one kind of control, and returns false for an item of another type so that the caller can
// go on to the next. A `controlType` names a registered component to create instead of Plain. It
// must derive from Plain, because the rest of the engine looks the control up by that type, as the
// router does with PointerArea.
template <class Item, class Plain>
bool AddIf(QQuickItem& item, SceneObject& object) {
    const auto* control = qobject_cast<Item*>(&item);
    if (!control) return false;
    if (control->ControlType.isEmpty()) {
        object.AddComponent<Plain>();
    } else if (const auto type = control->ControlType.toStdString();
               !dynamic_cast<Plain*>(&ComponentRegistry::Get().Create(type, object))) {
        throw std::runtime_error(fmt::format("The control {} of {} is no {}", type, object.Path(), TypeName<Plain>()));
    }
    return true;
}

// Looks at direct children only. An Attach without a type is passed over, so it does not make its
// parent an element either.
std::vector<const AttachItem*> AttachmentsOf(const QQuickItem& item) {
    std::vector<const AttachItem*> attachments;
    for (const QObject* child : item.children()) {
        const auto* attach = qobject_cast<const AttachItem*>(child);
        if (attach && !attach->Type.isEmpty()) attachments.push_back(attach);
    }
    return attachments;
}

int TextKeyOf(const QQuickItem& item) {
    const auto* label = qobject_cast<const LabelItem*>(&item);
    return label ? label->TextKey : LabelItem::NoKey;
}

// Gives null for a value with no counterpart. PropsOf leaves such a property out, but inside a map
// or a list the null stays, so the other members keep their places.
Props ToProps(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Int:
            return value.toInt();
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QString:
            return value.toString().toStdString();
        case QMetaType::QColor:
            // rgba() has alpha in front, and the turn by 8 bits puts it last: opaque orange,
            // 0xffff8000, becomes "#ff8000ff".
            return fmt::format("#{:08x}", std::rotl(value.value<QColor>().rgba(), 8));
        case QMetaType::QPointF:
            return Props::array({value.toPointF().x(), value.toPointF().y()});
        case QMetaType::QVariantMap: {
            Props object = Props::object();
            const QVariantMap map = value.toMap();
            for (const auto& [key, member] : map.asKeyValueRange()) object[key.toStdString()] = ToProps(member);
            return object;
        }
        default:
            break;
    }
    // A `var` property may arrive wrapped in a QJSValue. It is unwrapped and then converted like
    // any other value.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) return ToProps(value.value<QJSValue>().toVariant());
    // A component receives the name of a referenced item, not a pointer to it.
    if (const auto* item = value.value<QQuickItem*>()) return ElementName(*item);
    if (!value.canConvert<QVariantList>()) return nullptr;
    Props array = Props::array();
    for (const QVariant& member : value.value<QVariantList>()) array.push_back(ToProps(member));
    return array;
}

Props PropsOf(const AttachItem& attach) {
    Props props = Props::object();
    const QMetaObject& type = *attach.metaObject();
    // Starts after the properties that AttachItem has itself, so that its type and the usual item
    // properties do not reach the component.
    for (int i = AttachItem::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
        Props value = ToProps(type.property(i).read(&attach));
        if (!value.is_null()) props[type.property(i).name()] = std::move(value);
    }
    return props;
}

}  // namespace

bool IsElement(const QQuickItem& item) {
    // A named item counts whatever its type. A label with neither name, textKey nor Attach does
    // not, and stays decoration.
    return !item.objectName().isEmpty() || qobject_cast<const PointerItem*>(&item) ||
           qobject_cast<const ToggleGroupItem*>(&item) || qobject_cast<const ViewItem*>(&item) ||
           qobject_cast<const ParticlesItem*>(&item) || TextKeyOf(item) != LabelItem::NoKey ||
           !AttachmentsOf(item).empty();
}

std::string ElementName(const QQuickItem& item) {
    if (!item.objectName().isEmpty()) return item.objectName().toStdString();
    // Qt names the types "Card_QMLTYPE_7", "lf::LabelItem" and "QQuickRow".
    QString type = QString(item.metaObject()->className()).section("_QML", 0, 0).remove("QQuick");
    // The three become "Card", "Label" and "Row". "Item" is removed from the engine's own types
    // only, so a QML type called "ItemCard" keeps its name.
    if (type.startsWith("lf::")) type = type.mid(4).remove("Item");
    return type.toStdString();
}

void AddControl(QQuickItem& item, SceneObject& object) {
    // Derived types come before their bases.
    static constexpr std::array Kinds{
        AddIf<LabelItem, Label>,       AddIf<ImageItem, Image>,           AddIf<ButtonItem, Button>,
        AddIf<ToggleItem, Toggle>,     AddIf<SliderItem, Slider>,         AddIf<TextFieldItem, TextField>,
        AddIf<ScrollItem, ScrollArea>, AddIf<FaderItem, ScreenFader>,     AddIf<PointerItem, PointerArea>,
        AddIf<GroupItem, CanvasGroup>, AddIf<ParticlesItem, UiParticles>, AddIf<ToggleGroupItem, ToggleGroup>,
    };
    // The first match wins. A button is a PointerItem too and would end up as a bare PointerArea
    // if that entry came earlier. A plain named container matches none and gets no control.
    for (const auto tryToAdd : Kinds) {
        if (tryToAdd(item, object)) return;
    }
}

void AddAttachedComponents(QQuickItem& item, SceneObject& object) {
    const auto& registry = ComponentRegistry::Get();
    const int textKey = TextKeyOf(item);
    // Comes before the attachments, so that their constructors can already find it.
    if (textKey != LabelItem::NoKey) registry.Create(LocalizedTextComponent, object, {{"key", textKey}});
    for (const AttachItem* attach : AttachmentsOf(item)) {
        registry.Create(attach->Type.toStdString(), object, PropsOf(*attach));
    }
}

}  // namespace lf
