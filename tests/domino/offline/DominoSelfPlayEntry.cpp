// The domino games in the self-play command (tools/selfplay).

#include "DominoSelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry dominoEntry() {
    SelfPlayEntry entry;
    entry.family = "domino";
    entry.keys = {"DOMINO", "DOMINODRAW", "DOMINOMANO"};
    entry.byDefault = true;
    // --tutorial deals the scripted first hand; --target 100 plays the long game.
    entry.options = {{"tutorial", ""}, {"target", "POINTS"}};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        DominoSelfPlayConfig config;
        config.gameType = request.gameType;
        config.level = request.level;
        config.probes = request.probes;
        config.tutorial = request.has("tutorial");
        config.target = request.option("target", "50") == "100" ? 100 : 50;
        return std::make_unique<DominoSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<DominoSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar registrar(dominoEntry());

}  // namespace

}  // namespace zt::test
