// Checkers in the self-play command (tools/selfplay).

#include "DamasSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

// Describes checkers to the self-play command, pairing a factory for games with a reader of their
// recorded table calls; the registrar below takes the entry during static initialisation.
SelfPlayEntry damasEntry() {
    SelfPlayEntry entry;
    entry.family = "damas";
    entry.keys = {GameType::DAMAS};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        DamasSelfPlayConfig config;
        // userLevel keeps its default 0, so a request for level 3 plays level 3 in both seats.
        config.level = request.level;
        config.probes = request.probes;
        return std::make_unique<DamasSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        // The cast is unchecked: game must be one built by this entry's make.
        for (const auto& c : static_cast<DamasSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar damasRegistrar(damasEntry());

}  // namespace

}  // namespace zt::test
