// Parchís and Ludo in the self-play command (tools/selfplay).

#include "ParchisSelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry parchisEntry() {
    SelfPlayEntry entry;
    entry.family = "ludo";
    entry.keys = {ParchisBoard::PARCHIS, ParchisBoard::LUDO};
    entry.byDefault = true;
    // The request sets all three fields of the config, so its defaults play no part here.
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        ParchisSelfPlayConfig config;
        config.gameType = request.gameType;
        config.level = request.level;
        config.probes = request.probes;
        return std::make_unique<ParchisSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        // The cast is not checked at run time: it holds for games built by make above.
        for (const auto& c : static_cast<ParchisSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

// Built at static initialization, so the entry is registered before main with no call from
// elsewhere.
const SelfPlayRegistrar registrar(parchisEntry());

}  // namespace

}  // namespace zt::test
