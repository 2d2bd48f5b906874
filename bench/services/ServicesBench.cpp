// Costs of the platform services on the UI thread: decoding a downloaded
// sound, a cached remote-configuration read, an analytics event with its
// context parameters, and the banner screen rule.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <map>

#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/Mp3Decoder.h"
#include "platform/native/Sound.h"
#include "utils/RemoteConfigFirebase.h"

namespace {

std::vector<uint8_t> soundFile() {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty vector,
    // not an error.
    std::ifstream in(std::string(ZT_SOURCE_ROOT) + "/res/sounds/notify_chime.mp3", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_DecodeSound(benchmark::State& state) {
    auto bytes = soundFile();
    for (auto _ : state) benchmark::DoNotOptimize(pf::Mp3Decoder::decode(bytes.data(), bytes.size()));
    // Throughput counts the compressed input, not the decoded samples: 10 passes over a 4,000-byte
    // file report 40,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeSound);

// An in-memory service: the defaults handed to setDefaults are the values that getString later
// finds. Fetching does nothing, so the benchmark itself calls the stored listener to play the end
// of a fetch.
class MapService : public zt::RemoteConfigFirebase::Service {
  public:
    void setDefaults(const std::map<std::string, std::string>& d) override { values = d; }
    void addFetchListener(std::function<void()> l) override { listener = std::move(l); }
    void fetchAndActivate() override {}
    void setMinimumFetchInterval(int) override {}
    std::string getString(const std::string& k) override {
        auto it = values.find(k);
        return it == values.end() ? std::string() : it->second;
    }
    // A missing key reads as an empty string, on which std::stoll throws, so getInt needs a key
    // whose value starts with a number.
    long long getInt(const std::string& k) override { return std::stoll(getString(k)); }
    std::vector<std::string> keys() override { return {}; }
    std::map<std::string, std::string> values;
    std::function<void()> listener;
};

void BM_CachedRemoteRead(benchmark::State& state) {
    pf::EventLoop loop;
    loop.makeCurrent();
    // Trace lines go to an empty sink so that their output is not part of the timing; the previous
    // sink is put back at the end.
    auto old = pf::setTraceSink([](const std::string&) {});
    auto s = std::make_shared<MapService>();
    zt::RemoteConfigFirebase::start(s);
    // Must follow start, which hands over the listener: calling an empty std::function would
    // throw.
    s->listener();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zt::RemoteConfigFirebase::getInt("REWARD_BONUS", 100));
        benchmark::DoNotOptimize(zt::RemoteConfigFirebase::isConfEnabled("SHOW_POKERS_AS_BANNER", true));
    }
    // The configuration is reached through static calls, so it is reset here and does not carry
    // this service into later benchmarks.
    zt::RemoteConfigFirebase::reset();
    pf::setTraceSink(old);
}
BENCHMARK(BM_CachedRemoteRead);

void BM_EventWithContext(benchmark::State& state) {
    pf::EventLoop loop;
    loop.makeCurrent();
    auto old = pf::setTraceSink([](const std::string&) {});
    zt::AnalyticsExtension base;
    for (auto _ : state) {
        // A new event for each pass, so parameters added to the last one do not build up. Its
        // construction is therefore part of the measured cost.
        zt::EventAnalytics e("start_match");
        e.params.put("game_type", "TRUCO");
        base.trackEventObject(e);
        benchmark::DoNotOptimize(e.params.length());
    }
    pf::setTraceSink(old);
}
BENCHMARK(BM_EventWithContext);

void BM_BannerScreenRule(benchmark::State& state) {
    pf::EventLoop loop;
    loop.makeCurrent();
    // Only the rule is timed; the loop is set up once, beforehand.
    for (auto _ : state) benchmark::DoNotOptimize(zt::AdvertsExtension::canShowAdOnCurrentScreen());
}
BENCHMARK(BM_BannerScreenRule);

}  // namespace
