// Rouba-Monte in the self-play command (tools/selfplay).

#include "RoubamonteSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

// Describes the game to the self-play command: how to make one from a request and how to list the
// table calls it recorded.
SelfPlayEntry roubamonteEntry() {
    SelfPlayEntry entry;
    entry.family = "roubamonte";
    entry.keys = {GameType::ROUBAMONTE};
    entry.byDefault = true;
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        return std::make_unique<RoubamonteSelfPlay>(RoubamonteSelfPlayConfig{request.level, request.probes});
    };
    // The cast is unchecked: it holds because the game passed in is one that this entry's make has
    // built.
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<RoubamonteSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

// Built during static initialisation, so no other code has to name this game.
const SelfPlayRegistrar registrar(roubamonteEntry());

}  // namespace

}  // namespace zt::test
