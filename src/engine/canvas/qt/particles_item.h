#pragma once

#include <limits>

#include "engine/canvas/qt/raster_item.h"

namespace lf {

// `Particles`: sparks for screens. Each particle is a function of its number and of the time since Play, so nothing
// is simulated while nothing is drawn, and the game's random sequence is never touched.
class ParticlesItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString picture MEMBER _picture)
    Q_PROPERTY(QColor color MEMBER Tint NOTIFY changed)
    Q_PROPERTY(int burst MEMBER _burst)
    Q_PROPERTY(qreal rate MEMBER _rate)
    Q_PROPERTY(qreal duration MEMBER _duration)
    Q_PROPERTY(bool loop MEMBER _loop)
    Q_PROPERTY(bool playOnEnable MEMBER PlayOnEnable)
    Q_PROPERTY(qreal lifetime MEMBER _lifetime)
    Q_PROPERTY(qreal speed MEMBER _speed)
    Q_PROPERTY(qreal direction MEMBER _direction)
    Q_PROPERTY(qreal spread MEMBER _spread)
    Q_PROPERTY(qreal gravity MEMBER _gravity)
    Q_PROPERTY(qreal startSize MEMBER _startSize)
    Q_PROPERTY(qreal endSize MEMBER _endSize)
    Q_PROPERTY(qreal spin MEMBER _spin)

public:
    void Play();
    void StopEmitting();
    void Clear();
    bool IsPlaying() const;

    QColor Tint = Qt::white;
    bool PlayOnEnable = false;

protected:
    Raster Rasterize(qreal pixelsPerUnit) override;
    bool IsAnimated() const override { return IsPlaying(); }

private:
    static constexpr qreal Never = -std::numeric_limits<qreal>::infinity();

    struct Particle {
        QPointF Position;
        qreal Size, Angle, Opacity;
    };

    std::vector<Particle> LiveParticles() const;
    QImage Sprite(int pixels) const;

    QString _picture;
    int _burst = 0;
    qreal _rate = 0;
    qreal _duration = 1;
    bool _loop = false;
    qreal _lifetime = 0.7;
    qreal _speed = 200;
    qreal _direction = 90;
    qreal _spread = 360;
    qreal _gravity = 0;
    qreal _startSize = 40;
    qreal _endSize = 8;
    qreal _spin = 0;

    qreal _startTime = 0;
    qreal _emitsUntil = Never;
    unsigned _plays = 0;
};

}  // namespace lf
