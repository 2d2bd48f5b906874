// Scala 40 in the self-play command (tools/selfplay).
#include "Scala40SelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry scala40Entry() {
    SelfPlayEntry entry;
    entry.family = "scala40";
    entry.keys = {"SCALA40"};
    entry.byDefault = true;
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        return std::make_unique<Scala40SelfPlay>(request.level, request.probes);
    };
    // The cast holds because make above builds nothing but Scala40SelfPlay.
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<Scala40SelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

// Constructed during static initialization, so linking this file in is enough to register the
// game; nothing has to call it by name.
const SelfPlayRegistrar registrar(scala40Entry());

}  // namespace

}  // namespace zt::test
