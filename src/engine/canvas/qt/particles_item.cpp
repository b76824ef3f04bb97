/*
 * Works out the particles anew from the clock for each bitmap instead of storing and moving them.
 * Playing and stopping set when emission starts and ends; from these times LiveParticles finds the
 * births that may still be alive and where those particles are by now. The random numbers are
 * seeded with the particle's number and the count of plays, so a particle keeps its traits from
 * frame to frame. Rasterize draws them all into one bitmap that just encloses them.
 */
#include "engine/canvas/qt/particles_item.h"

#include <QPainter>
#include <QtMath>
#include <random>

#include "engine/canvas/qt/pictures.h"
#include "engine/core/time.h"

namespace lf {
namespace {

qreal Now() { return Time::Now(EClock::Real); }

QImage SoftSpark(int pixels) {
    const qreal radius = pixels / 2.;
    QRadialGradient glow(radius, radius, radius);
    glow.setStops({{0, Qt::white}, {0.3, QColor(255, 255, 255, 220)}, {1, QColor(255, 255, 255, 0)}});
    QImage image = BlankImage({pixels, pixels});
    QPainter(&image).fillRect(image.rect(), glow);
    return image;
}

}  // namespace

void ParticlesItem::Play() {
    _startTime = Now();
    // Without a rate there is just the burst at the start, so emission ends at once and IsPlaying
    // lasts one more lifetime. A loop emits until it is stopped.
    _emitsUntil = _loop ? std::numeric_limits<qreal>::infinity() : _startTime + (_rate > 0 ? _duration : 0);
    ++_plays;
    Q_EMIT changed();
}

// The minimum keeps a late stop from prolonging an effect that has already ended. Particles born
// before live out their time.
void ParticlesItem::StopEmitting() { _emitsUntil = std::min(_emitsUntil, Now()); }

void ParticlesItem::Clear() { _emitsUntil = Never; }

bool ParticlesItem::IsPlaying() const { return Now() < _emitsUntil + _lifetime; }

std::vector<ParticlesItem::Particle> ParticlesItem::LiveParticles() const {
    std::vector<Particle> particles;
    const qreal elapsed = Now() - _startTime;
    // Births count in seconds from the start. With a lifetime of 2, a rate of 10 and 5 seconds
    // gone, those from 3 to 5 matter, which are numbers 30 to 50.
    const qreal lastBirth = std::min(elapsed, _emitsUntil - _startTime);
    const qreal firstBirth = std::max(0., elapsed - _lifetime);

    const auto add = [&](qint64 number, qreal birth) {
        // The draws below come from one sequence, so adding or moving one changes the traits drawn
        // after it.
        std::minstd_rand dice(static_cast<unsigned>(qHash(number, _plays)));
        const auto between = [&](qreal low, qreal high) { return std::uniform_real_distribution(low, high)(dice); };
        const qreal age = elapsed - birth;
        // A life lasts 70 to 100 percent of `_lifetime`, which is why older births can be passed
        // over.
        const qreal life = age / (_lifetime * between(0.7, 1));
        if (life >= 1) return;
        const qreal heading = qDegreesToRadians(_direction + between(-0.5, 0.5) * _spread);
        const qreal distance = _speed * between(0.45, 1) * age;
        const QPointF origin{between(0, 1) * width(), between(0, 1) * height()};
        // The sine is negated because y grows downwards, so a direction of 90 leads up. Opacity
        // starts at 0.3, is full before a tenth of the life is over and falls from 60 percent on.
        particles.push_back({
            origin + QPointF(std::cos(heading), -std::sin(heading)) * distance + QPointF(0, _gravity * age * age / 2),
            std::lerp(_startSize, _endSize, life) * between(0.7, 1),
            _spin * (age + between(0, 1)),
            std::min({1., 0.3 + life * 8, (1 - life) * 2.5}),
        });
    };

    // A looping effect repeats its burst once a duration.
    const qreal period = std::max(_duration, 0.05);
    for (qint64 round = qCeil(firstBirth / period); round * period <= lastBirth && (_loop || round == 0); ++round) {
        // Burst particles get negative numbers, apart from the stream's 0, 1, 2: a burst of 3 uses
        // -1 to -3 in round 0 and -4 to -6 in round 1.
        for (int i = 0; i < _burst; ++i) add(-1 - round * _burst - i, round * period);
    }
    for (qint64 i = qCeil(firstBirth * _rate); _rate > 0 && i / _rate <= lastBirth; ++i) add(i, i / _rate);
    return particles;
}

QImage ParticlesItem::Sprite(int pixels) const {
    auto& pictures = Pictures::Current();
    if (!_picture.isEmpty()) return pictures.Raster(_picture, {pixels, pixels}, Tint);
    return pictures.Cached(QString("spark %1 %2").arg(pixels).arg(Tint.rgba()),
                           [&] { return Pictures::Tinted(SoftSpark(pixels), Tint); });
}

RasterItem::Raster ParticlesItem::Rasterize(qreal pixelsPerUnit) {
    if (!IsPlaying()) return {};
    const auto particles = LiveParticles();
    QRectF bounds;
    for (const Particle& particle : particles) {
        // Half the diagonal of the square sprite, so that it stays inside the bounds at whatever
        // angle.
        const qreal reach = particle.Size * M_SQRT1_2;
        bounds |= QRectF(particle.Position - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    }
    const QRect area = QRectF(bounds.topLeft() * pixelsPerUnit, bounds.size() * pixelsPerUnit).toAlignedRect();
    if (area.isEmpty()) return {};

    // Made at the largest size a particle can have, so sprites are scaled down rather than up.
    const QImage sprite = Sprite(qCeil(std::max(_startSize, _endSize) * pixelsPerUnit));
    QImage image = BlankImage(area.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Particle& particle : particles) {
        const qreal size = particle.Size * pixelsPerUnit;
        // Without the reset, the moves and turns of the particles before would add up.
        painter.resetTransform();
        painter.translate(particle.Position * pixelsPerUnit - area.topLeft());
        painter.rotate(particle.Angle);
        painter.setOpacity(particle.Opacity);
        painter.drawImage(QRectF(-size / 2, -size / 2, size, size), sprite);
    }
    painter.end();
    return {image, QPointF(area.topLeft()) / pixelsPerUnit};
}

}  // namespace lf
