/*
 * Times one multiplication of two BigWrapper values with thirty integer digits and a fraction,
 * parsed once outside the loop.
 */
#include <benchmark/benchmark.h>

#include "foundation/big_wrapper.h"

namespace lf {
namespace {

void MultiplyThirtyDigits(benchmark::State& state) {
    const BigWrapper a = BigWrapper::Parse("123456789012345678901234567890.5");
    const BigWrapper b = BigWrapper::Parse("987654321098765432109876543210.25");
    for (auto _ : state) benchmark::DoNotOptimize(a * b);
}
BENCHMARK(MultiplyThirtyDigits);

}  // namespace
}  // namespace lf
