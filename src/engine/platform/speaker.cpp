/*
 * Plays the mixer's sound through Qt. A Speaker opens the default output as 16-bit mono, and a
 * timer then mixes as many samples as the device has room for. With no device, or no stream from
 * the sink, it stays silent and the timer is not started.
 */
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <memory>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/platform/audio.h"

namespace lf {
namespace {

// Keeps the output device's buffer filled from the mixer, on the main thread.
class Speaker {
public:
    Speaker() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;

        QAudioFormat format;
        format.setSampleRate(Audio::SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        _sink = std::make_unique<QAudioSink>(device, format);
        _sink->setBufferSize(format.bytesForDuration(BufferMicroseconds));
        _stream = _sink->start();
        if (!_stream) return;

        Audio::StartMixing();
        QObject::connect(&_timer, &QTimer::timeout, [this] { Fill(); });
        _timer.start(FillMilliseconds);
    }

private:
    // The buffer asked for lasts 100 ms and is topped up every 15 ms, so some six ticks can be
    // late before it runs dry.
    static constexpr int BufferMicroseconds = 100'000;
    static constexpr int FillMilliseconds = 15;

    void Fill() {
        if (_sink->state() == QAudio::StoppedState) return;
        // 1920 free bytes make 960 samples. Without the floor of 0, a negative count would become
        // a huge unsigned size.
        _samples.resize(std::max<qsizetype>(_sink->bytesFree(), 0) / sizeof(std::int16_t));
        Audio::Mix(_samples);
        _stream->write(reinterpret_cast<const char*>(_samples.data()), std::ssize(_samples) * sizeof(std::int16_t));
    }

    std::unique_ptr<QAudioSink> _sink;
    // Belongs to the sink.
    QIODevice* _stream = nullptr;
    std::vector<std::int16_t> _samples;
    // Declared last and so destroyed first: no tick reaches Fill once the sink is gone.
    QTimer _timer;
};

}  // namespace

void Audio::ConnectSpeaker() { PerRun<Speaker>(); }

}  // namespace lf
