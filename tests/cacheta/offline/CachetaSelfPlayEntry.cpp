// The rummy games in the self-play command (tools/selfplay).
#include "CachetaSelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

// One entry serves the four game types; the request names the type, and only the config differs.
SelfPlayEntry cachetaEntry() {
    SelfPlayEntry entry;
    entry.family = "cacheta";
    entry.keys = {"CACHETA", "PIFPAF", "CHINCHON", "GINRUMMY"};
    entry.byDefault = true;
    // --tutorial deals the scripted first match.
    entry.options = {{"tutorial", ""}};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        CachetaSelfPlayConfig config;
        config.gameType = request.gameType;
        config.level = request.level;
        config.probes = request.probes;
        config.tutorial = request.has("tutorial");
        return std::make_unique<CachetaSelfPlay>(config);
    };
    // The cast holds because make builds nothing but CachetaSelfPlay, so only games from this
    // entry may be passed in.
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<CachetaSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

// Constructed during static initialisation, before main, so the games are registered without an
// explicit call.
const SelfPlayRegistrar registrar(cachetaEntry());

}  // namespace

}  // namespace zt::test
