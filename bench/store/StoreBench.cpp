/*
 * Times writing and reading a register of 2,000 mixed values on disk. Both benchmarks work in a
 * temporary folder that the store is pointed at while they run. One changes the values through a
 * generation number and times only the save; the other saves once and then times opening the same
 * file again and again.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/store/KeyValueStore.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "utils/Register.h"

namespace {

/// A store folder of its own for the run.
struct Folder {
    std::string path;
    Folder() {
        std::string t = (std::filesystem::temp_directory_path() / "zt-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs the writable
        // buffer of t.
        path = ::mkdtemp(t.data());
        pf::KeyValueStore::setFolder(path);
    }
    ~Folder() {
        // The store lets go of the folder before it is deleted. The error code overload keeps a
        // failed removal from throwing out of the destructor.
        pf::KeyValueStore::setFolder({});
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

/// 2 000 keys of the kinds the app keeps: flags, counters, texts, resume records and maps.
void fill(zt::Register& r, int generation) {
    for (int i = 0; i < 2000; ++i) {
        std::string key = "key_" + std::to_string(i);
        switch (i % 5) {
            case 0:
                // Flips with each generation: key_5 is false at generation 0 and true at 1.
                r.setValue(key, (i + generation) % 2 == 0);
                break;
            case 1:
                r.setValue(key, i * 7 + generation);
                break;
            case 2:
                r.setValue(key, "text value " + std::to_string(i + generation));
                break;
            case 3:
                r.setValue(key, pf::Value::list({pf::Value(generation), "SOUTH", 3.5, "TRUCO", i, "ana",
                                                 1767268800000.0, "TREINO", 0}));
                break;
            default:
                r.setValue(key, pf::Value(pf::Map::make({{"a", i}, {"b", "x"}, {"g", generation}})));
        }
    }
}

void BM_Save2000Keys(benchmark::State& state) {
    // Declared before the register, so it is destroyed after it and the folder outlives its user.
    Folder folder;
    zt::Register r("bench.ztreg");
    fill(r, 0);
    r.save();
    int generation = 1;
    for (auto _ : state) {
        state.PauseTiming();
        fill(r, generation++);  // every value changes: a full rewrite
        state.ResumeTiming();
        r.save();
    }
}
BENCHMARK(BM_Save2000Keys)->Unit(benchmark::kMillisecond);

void BM_Open2000Keys(benchmark::State& state) {
    Folder folder;
    {
        // The inner scope ends the writing register before the timed ones open the file.
        zt::Register r("bench.ztreg");
        fill(r, 0);
        r.save();
    }
    for (auto _ : state) {
        zt::Register r("bench.ztreg");
        benchmark::DoNotOptimize(r.size());
    }
}
BENCHMARK(BM_Open2000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
