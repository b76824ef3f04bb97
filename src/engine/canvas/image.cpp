/*
 * Reads and writes the picture's properties directly on its QML item, so the two cannot differ.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/image_item.h"

namespace lf {

std::string Image::Picture() const { return ItemAs<ImageItem>().Picture.toStdString(); }

void Image::SetPicture(std::string_view name) {
    Assign(ItemAs<ImageItem>(), &ImageItem::Picture, ToQt(name), &ImageItem::changed);
}

Color Image::Tint() const { return FromQt(ItemAs<ImageItem>().Tint()); }

void Image::SetTint(Color color) { ItemAs<ImageItem>().SetTint(ToQt(color)); }

void Image::SetAlpha(float alpha) {
    // Reads the whole tint back first, so that the red, green and blue stay as they were.
    Color tint = Tint();
    tint.a = alpha;
    SetTint(tint);
}

float Image::Fill() const { return ItemAs<ImageItem>().Fill; }

void Image::SetFill(float share) {
    // 1.5 becomes 1 and -0.2 becomes 0; NaN fails the comparison and becomes 0 too.
    Assign(ItemAs<ImageItem>(), &ImageItem::Fill, share > 0 ? std::min(share, 1.f) : 0.f, &ImageItem::changed);
}

}  // namespace lf
