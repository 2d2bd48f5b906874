// The Truco games in the self-play command (tools/selfplay).

#include "TrucoSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry trucoEntry() {
    SelfPlayEntry entry;
    entry.family = "truco";
    entry.keys = {GameType::TRUCO, GameType::TRUCOMANO, GameType::TRUCOMINEIRO, GameType::TRUCOMINEIROMANO,
                  GameType::TRUCOESPANHOL};
    entry.byDefault = true;
    // --tutorial deals the scripted hands; --flor-all and --flor SEAT (lower case) switch on the staff
    // flor decks.
    entry.options = {{"tutorial", ""}, {"flor-all", ""}, {"flor", "SEAT"}};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        TrucoSelfPlayConfig config;
        config.gameType = request.gameType;
        config.level = request.level;
        config.probes = request.probes;
        config.tutorial = request.has("tutorial");
        config.allFlor = request.has("flor-all");
        config.florSeat = request.option("flor");
        return std::make_unique<TrucoSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<TrucoSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar registrar(trucoEntry());

}  // namespace

}  // namespace zt::test
