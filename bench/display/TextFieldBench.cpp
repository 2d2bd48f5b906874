// What one text field's layout costs for texts no screen shows whole: a field given a 70 KB word or a
// list of 100 000 numbers lays out a bounded share of it (some 60-70 ms here, once per text; unbounded,
// it took from seconds to minutes), and an input given a 40 000-letter word lays it out piece by piece
// instead of shaping what is left of it again for every line (some 80 ms here).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "support/TextFieldSamples.h"

using namespace pf;

namespace {

void layOut(benchmark::State& state, const std::string& text, bool input) {
    for (auto _ : state) {
        auto tf = zt::test::wrappingField(400);
        if (input) tf->setType("input");
        tf->setText(text);
        benchmark::DoNotOptimize(tf->numLines());
    }
}

void BM_FieldGivenASeventyKilobyteWord(benchmark::State& state) {
    layOut(state, std::string(70000, 'W'), false);
}
BENCHMARK(BM_FieldGivenASeventyKilobyteWord)->Unit(benchmark::kMillisecond);

void BM_FieldGivenAHundredThousandNumbers(benchmark::State& state) {
    layOut(state, zt::test::commaNumbers(100000), false);
}
BENCHMARK(BM_FieldGivenAHundredThousandNumbers)->Unit(benchmark::kMillisecond);

void BM_InputGivenAFortyThousandLetterWord(benchmark::State& state) {
    layOut(state, std::string(40000, 'W'), true);
}
BENCHMARK(BM_InputGivenAFortyThousandLetterWord)->Unit(benchmark::kMillisecond);

}  // namespace
