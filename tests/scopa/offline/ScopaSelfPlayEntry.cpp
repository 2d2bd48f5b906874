// The Scopa games in the self-play command (tools/selfplay).

#include "ScopaSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry scopaEntry() {
    SelfPlayEntry entry;
    entry.family = "scopa";
    entry.keys = {GameType::SCOPA, GameType::SCOPONE};
    entry.byDefault = true;
    // --mano plays Scopa one against one; --limit N sets the game's length (1: a single hand);
    // --tutorial makes the first Scopa game the tutorial game.
    entry.options = {{"mano", ""}, {"limit", "N"}, {"tutorial", ""}};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        ScopaSelfPlayConfig config;
        config.gameType = request.gameType;
        config.level = request.level;
        config.probes = request.probes;
        config.mano = request.has("mano");
        config.tutorial = request.has("tutorial");
        if (request.has("limit")) config.limit = std::max(1, std::atoi(request.option("limit").c_str()));
        return std::make_unique<ScopaSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<ScopaSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar registrar(scopaEntry());

}  // namespace

}  // namespace zt::test
