// Chess in the self-play command (tools/selfplay).

#include "ChessSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry chessEntry() {
    SelfPlayEntry entry;
    entry.family = "chess";
    entry.keys = {GameType::CHESS};
    // The entry holds no game; each request builds a new one from its level and probe setting.
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        ChessSelfPlayConfig config;
        config.level = request.level;
        config.probes = request.probes;
        return std::make_unique<ChessSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        // The cast is unchecked, so the game passed in must be one that make built.
        for (const auto& c : static_cast<ChessSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

// Constructed during static initialisation, which registers the entry without a call from
// elsewhere.
const SelfPlayRegistrar chessRegistrar(chessEntry());

}  // namespace

}  // namespace zt::test
