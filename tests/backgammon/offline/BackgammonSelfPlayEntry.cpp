// Backgammon in the self-play command (tools/selfplay).

#include "BackgammonSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

// The four fields here are all the command gets to know of backgammon: a name, its game types, a
// factory and a reader of recorded calls.
SelfPlayEntry backgammonEntry() {
    SelfPlayEntry entry;
    entry.family = "backgammon";
    entry.keys = {GameType::BACKGAMMON};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        BackgammonSelfPlayConfig config;
        config.level = request.level;
        config.probes = request.probes;
        return std::make_unique<BackgammonSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        // The cast is unchecked: it holds because make above returns nothing but a
        // BackgammonSelfPlay.
        for (const auto& c : static_cast<BackgammonSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar registrar(backgammonEntry());

}  // namespace

}  // namespace zt::test
