/*
 * Times the raising of one event that ten listeners receive, and counts the heap allocations made
 * by raising it. The replaced global operator new adds to a counter, and the benchmark sums only
 * the difference across each raise, which leaves its setup out.
 */
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/scope.h"
#include "engine/engine.h"

namespace {

// Per thread, so allocations on other threads stay out of the figure. With the address sanitizer
// nothing adds to it and it stays 0.
thread_local std::size_t allocationCount = 0;

void RaiseToTenListeners(benchmark::State& state) {
    struct OnPing {
        int Value;
    };
    const lf::Engine engine;
    lf::Scope scope;
    int sum = 0;
    // XOR cannot overflow, however many raises are run.
    for (int i = 0; i < 10; ++i) scope.Listen<OnPing>([&sum](const OnPing& ping) { sum ^= ping.Value; });

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = allocationCount;
        lf::TriggerEvent(OnPing{1});
        allocations += allocationCount - before;
        benchmark::DoNotOptimize(sum);
    }
    // A total over all iterations, not an average.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(RaiseToTenListeners);

}  // namespace

// Replaced for the whole program, to count. The sanitizers bring their own.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif
