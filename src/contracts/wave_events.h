#pragma once

namespace lf::wave_events {

// A wave of a stage starts; its monsters are spawned next. Waves count from 1.
struct OnWaveChanged {
    int Number = 0;
    bool IsLastWave = false;
};

// Every monster of the wave is dead. The last wave is the boss's, so both fields say the same.
struct OnWaveEnded {
    bool IsBoss = false;
    bool IsLast = false;
};

}  // namespace lf::wave_events
