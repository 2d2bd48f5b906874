// The solitaire games in the self-play command (tools/selfplay).

#include "SolitaireSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry solitaireEntry() {
    SelfPlayEntry entry;
    entry.family = "solitaire";
    entry.keys = {GameType::SOLITAIRE1, GameType::SOLITAIRE3, GameType::SOLITAIRE};
    // Klondike has no bot levels; the duel's bot has one pace.
    entry.levels = {1};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        SolitaireSelfPlayConfig config;
        config.gameType = request.gameType;
        config.legal = request.legal;
        config.probes = request.probes;
        return std::make_unique<SolitaireSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<SolitaireSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar registrar(solitaireEntry());

}  // namespace

}  // namespace zt::test
