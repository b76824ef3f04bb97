/*
 * Renders vector pictures at stepped sizes, crops them, and keeps the results together with
 * tinted, dissolved, stretched and turned copies. Get and Fitted go through AtStep, which makes
 * the plain raster first and derives styled ones from it; Stretched enlarges what Get returns.
 * BeginFrame sets the time and frame number with which the drawing calls stamp what they use, and
 * EndFrame drops the fitted copies without the current stamp. Drawing calls therefore belong
 * between the two.
 */
#include "engine/world/qt/sprite_rasters.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/canvas/qt/pictures.h"
#include "engine/core/time.h"
#include "engine/world/sprite_catalog.h"
#include "engine/world/visual_random.h"

namespace lf {
namespace {

// Rasters, stretched pictures and fitted copies count towards it together, though trimming
// releases just the first two.
constexpr size_t ByteBudget = 12 << 20;
// What was drawn this recently stays even over the budget, as it must in a large window.
constexpr double RecentSeconds = 2;
// Sizes go up in half octaves, from 16 to 724 pixels.
constexpr int SmallestStep = 8;
constexpr int LargestStep = 19;
// The size at which Stretched asks for its source, however large the result.
constexpr float BlurPixels = 128;
constexpr int LargestBlur = 1536;
constexpr int FlakesAcross = 11;
constexpr float EmberWidth = 0.1f;
constexpr QRgb EmberColor = 0xffd27a;
// How far a fitted copy's corners may lie from where the picture's would be.
constexpr qreal FitTolerance = 1;

int StepFor(float pixels) {
    // Taking off 0.2 lets a size slightly above a step use that step instead of the next: 95
    // pixels give step 13, a side of 91, while 100 give step 14, a side of 128. The lower limit of
    // 1 keeps the logarithm defined for zero.
    const int step = static_cast<int>(std::ceil(std::log2(std::max(pixels, 1.0f)) * 2 - 0.2f));
    return std::clamp(step, SmallestStep, LargestStep);
}

int SideOf(int sizeStep) { return static_cast<int>(std::lround(std::exp2(sizeStep / 2.0))); }

// Rounded up to one of sixteen sizes in each octave.
int Coarsened(int pixels) {
    // For 300 the power of two is 256 and the step 16, which gives 304. A whole multiple still
    // moves up, so 256 becomes 272. The minimum of 2 prevents a division by zero at small sizes.
    const int step = std::max(2, static_cast<int>(std::bit_floor(static_cast<unsigned>(pixels))) / 16);
    return (std::min(pixels, LargestBlur) / step + 1) * step;
}

uint64_t KeyOf(SpriteId id, int sizeStep, const SpriteStyle& style) {
    // From the top: 16 bits of id, 8 of size step, then the dissolve step, the silhouette flag and
    // the tint in the low 24. Opacity is left out, so pictures that differ in nothing else share a
    // raster.
    return uint64_t{static_cast<uint16_t>(id)} << 48 | static_cast<uint64_t>(sizeStep) << 40 |
           uint64_t{style.Dissolved} << 32 | uint64_t{style.IsSilhouette} << 24 | style.Tint.Value;
}

// Without the translation, a picture that merely moves can keep its fitted copy.
QTransform LinearPartOf(const QTransform& transform) {
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0};
}

// Whether a copy made for one shape may stand for another: no corner of `area` moves by more than the tolerance.
bool IsClose(const QTransform& made, const QTransform& wanted, const QRectF& area) {
    // Corners are measured from the centre because Fitted places a copy by its centre.
    const QPointF center = area.center();
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        const QPointF apart = wanted.map(corner - center) - made.map(corner - center);
        if (std::abs(apart.x()) > FitTolerance || std::abs(apart.y()) > FitTolerance) return false;
    }
    return true;
}

QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

// With a clear pixel all round, which smooths the edges of a turned picture.
QRect VisibleBounds(QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = Row(image, y);
        int left = 0;
        int right = image.width();
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        // Each row that shows anything adds a rectangle one pixel larger on every side. Pixels 4
        // to 8 of row 10 add columns 3 to 9 of rows 9 to 11. At the image's edge the bounds can
        // thus start at -1.
        if (left < right) bounds |= QRect(left - 1, y - 1, right - left + 2, 3);
    }
    return bounds;
}

// Works on premultiplied pixels: as no tint channel exceeds 255, no colour channel can rise above
// the alpha. White changes nothing.
QRgb Multiply(QRgb pixel, QRgb tint) {
    return qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255, qBlue(pixel) * qBlue(tint) / 255,
                 qAlpha(pixel));
}

// The alpha stands in for the pixel's own colour, so the shape and its soft edges remain in one
// flat colour.
QRgb Fill(QRgb pixel, QRgb color) {
    const int alpha = qAlpha(pixel);
    return Multiply(qRgba(alpha, alpha, alpha, alpha), color);
}

// When the diamond-shaped flake about a point of the picture burns away, 0..1; the top goes first.
float BurnsAt(float u, float v) {
    // The sum and difference of u and v number the diagonal stripes whose crossings are the
    // flakes; the offsets keep both positive before the unsigned cast. The middle of the picture
    // is column 22, row 22, and burns between 0.325 and 0.675. Seeding by flake gives its pixels
    // the same chance at every dissolve step.
    const auto column = static_cast<uint64_t>((u + v + 1) * FlakesAcross);
    const auto row = static_cast<uint64_t>((u - v + 2) * FlakesAcross);
    return VisualRandom(column * 1000 + row).Next() * 0.35f + v * 0.65f;
}

SpriteRasters::Raster Restyle(SpriteRasters::Raster raster, int side, const SpriteStyle& style) {
    const float burnt = static_cast<float>(style.Dissolved) / SpriteStyle::DissolveSteps;
    // The image is cropped, so its pixels are counted from the area's corner to find their place
    // in the whole picture.
    const glm::vec2 corner(raster.Area.left(), raster.Area.top());
    for (int y = 0; y < raster.Image.height(); ++y) {
        QRgb* row = Row(raster.Image, y);
        for (int x = 0, width = raster.Image.width(); x < width; ++x) {
            if (row[x] == 0) continue;
            row[x] = style.IsSilhouette ? Fill(row[x], style.Tint.Value) : Multiply(row[x], style.Tint.Value);
            if (style.Dissolved == 0) continue;
            const glm::vec2 point = corner + glm::vec2(x, y) / static_cast<float>(side);
            const float left = BurnsAt(point.x, point.y) - burnt;
            // With a flake that burns at 0.5, a pixel glows once 0.45 is burnt and is cleared at
            // 0.55. The ember replaces the tint, as Fill keeps just the alpha.
            if (left < EmberWidth) row[x] = left < 0 ? 0 : Fill(row[x], EmberColor);
        }
    }
    return raster;
}

}  // namespace

const SpriteRasters::Raster& SpriteRasters::Get(SpriteId id, float pixels, const SpriteStyle& style) {
    return AtStep(id, StepFor(pixels), style);
}

SpriteRasters::Placed SpriteRasters::Fitted(SpriteId id, float pixels, const SpriteStyle& style,
                                            const QTransform& toDevice) {
    const int step = StepFor(pixels);
    const Raster& raster = AtStep(id, step, style);
    if (raster.Image.isNull()) return {};

    const QTransform shape = LinearPartOf(toDevice);
    std::vector<Fit>& fits = _fits[KeyOf(id, step, style)];
    // The comparison is with the shape the copy was made for, not the last one it served, so small
    // turns cannot add up beyond the tolerance.
    auto fit = std::ranges::find_if(fits, [&](const Fit& made) { return IsClose(made.Shape, shape, raster.Area); });
    if (fit == fits.end()) {
        Fit made = MakeFit(raster, shape);
        // The list for this key may stay empty here; EndFrame removes it.
        if (made.Image.isNull()) return {};
        _fitBytes += made.Image.sizeInBytes();
        fit = fits.insert(fits.end(), std::move(made));
    }
    fit->LastFrame = _frame;
    // Rounded to whole pixels, so that the copy needs no resampling. A centre at 200.4 on the
    // device and 32.2 in the image puts the left edge at 168.
    return {&fit->Image, (toDevice.map(raster.Area.center()) - fit->Center).toPoint()};
}

SpriteRasters::Fit SpriteRasters::MakeFit(const Raster& raster, const QTransform& shape) {
    const QRect bounds = shape.mapRect(raster.Area).toAlignedRect();
    // Squashed flat, as by a turn about the upright, it has nothing to show.
    if (bounds.isEmpty()) return {};
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The shape applies first. It turns about the origin, so its bounds can be negative until the
    // translation moves them to the image's corner.
    painter.setWorldTransform(shape * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
    painter.drawImage(raster.Area, raster.Image);
    painter.end();
    return {std::move(image), shape, shape.map(raster.Area.center()) - QPointF(bounds.topLeft())};
}

const QImage& SpriteRasters::Stretched(SpriteId id, QSize pixels, Rgb tint) {
    const QSize size(Coarsened(pixels.width()), Coarsened(pixels.height()));
    const auto [place, isNew] = _stretched.try_emplace({id, size.width(), size.height(), tint.Value});
    // Stamped before the early returns. An entry for a missing picture also stays, with a null
    // image, so the work is not tried again until it is trimmed.
    place->second.LastDrawn = _now;
    QImage& image = place->second.Image;
    if (!isNew) return image;

    const Raster& source = Get(id, BlurPixels, {.Tint = tint});
    if (source.Image.isNull()) return image;
    // The size is that of the whole box, and the raster holds its visible part: a width of 304
    // with an area 0.5 wide gives 152 pixels.
    const QSizeF visible(size.width() * source.Area.width(), size.height() * source.Area.height());
    image = QImage(visible.toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The new image's pixels are uninitialised, so they must be replaced and not blended with.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(image.rect(), source.Image);
    _bytes += image.sizeInBytes();
    return image;
}

void SpriteRasters::BeginFrame() {
    _now = Time::Now(EClock::Real);
    ++_frame;
    if (_bytes + _fitBytes <= ByteBudget || _now < _nextTrim) return;
    _nextTrim = _now + RecentSeconds / 4;
    // The least recently drawn go first.
    for (double age = 128 * RecentSeconds; age >= RecentSeconds && _bytes + _fitBytes > ByteBudget; age /= 2) {
        const auto release = [&](const auto& entry) {
            if (_now - entry.second.LastDrawn < age) return false;
            _bytes -= entry.second.Image.sizeInBytes();
            return true;
        };
        std::erase_if(_rasters, release);
        std::erase_if(_stretched, release);
    }
}

void SpriteRasters::EndFrame() {
    for (auto entry = _fits.begin(); entry != _fits.end();) {
        std::erase_if(entry->second, [this](const Fit& fit) {
            if (fit.LastFrame == _frame) return false;
            _fitBytes -= fit.Image.sizeInBytes();
            return true;
        });
        // Erasing from the map invalidates the iterator, so the walk goes on from the one that
        // erase returns.
        entry = entry->second.empty() ? _fits.erase(entry) : std::next(entry);
    }
}

const SpriteRasters::Raster& SpriteRasters::AtStep(SpriteId id, int sizeStep, const SpriteStyle& style) {
    const uint64_t key = KeyOf(id, sizeStep, style);
    if (const auto found = _rasters.find(key); found != _rasters.end()) {
        found->second.LastDrawn = _now;
        return found->second;
    }

    const int side = SideOf(sizeStep);
    // A style other than the default first fetches the plain raster through this same method,
    // which goes one level deep. Restyle gets a copy, and its first write detaches the pixels from
    // the stored image.
    Raster raster = key == KeyOf(id, sizeStep, {}) ? Render(id, side) : Restyle(AtStep(id, sizeStep, {}), side, style);
    raster.LastDrawn = _now;
    _bytes += raster.Image.sizeInBytes();
    // Null rasters are stored too, so a missing picture is not rendered for each request.
    // References to other entries survive the insertion, as unordered_map does not move its
    // elements.
    return _rasters[key] = std::move(raster);
}

SpriteRasters::Raster SpriteRasters::Render(SpriteId id, int side) {
    const auto& [picture, part] = SpriteCatalog::Current().At(id);
    QSvgRenderer& drawing = Pictures::Current().Renderer(QString::fromStdString(picture));
    if (!drawing.isValid()) return {};

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painting before VisibleBounds reads the pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = drawing.viewBoxF();
        // Maps the view box onto the full square, so a box that is not square is stretched; its
        // proportions must come back when it is drawn.
        painter.scale(side / box.width(), side / box.height());
        painter.translate(-box.topLeft());
        const QString group = QString::fromStdString(part);
        if (group.isEmpty()) {
            drawing.render(&painter, box);
        } else if (const QRectF bounds = drawing.boundsOnElement(group); !bounds.isEmpty()) {
            // Drawn into its own bounds, the group keeps its place and size within the whole
            // picture. An unknown group leaves the image clear and ends as a null raster.
            drawing.render(&painter, group, bounds);
        }
    }
    const QRect bounds = VisibleBounds(image);
    if (bounds.isEmpty()) return {};
    // QImage::copy fills what lies outside the source with transparent pixels, so bounds from -1
    // work. At a side of 128, a left edge of 32 and a width of 64 become 0.25 and 0.5.
    return {image.copy(bounds), QRectF(QPointF(bounds.topLeft()) / side, QSizeF(bounds.size()) / side)};
}

}  // namespace lf
