// Conquián in the self-play command (tools/selfplay).

#include "ConquianSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry conquianEntry() {
    SelfPlayEntry entry;
    entry.family = "conquian";
    entry.keys = {GameType::CONQUIAN};
    entry.byDefault = true;
    // --test-deal plays the staff's fixed deal; --tutorial the tutorial's game (at level 1).
    entry.options = {{"test-deal", ""}, {"tutorial", ""}};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        ConquianSelfPlayConfig config;
        config.level = request.level;
        config.probes = request.probes;
        config.testDeal = request.has("test-deal");
        config.tutorial = request.has("tutorial");
        return std::make_unique<ConquianSelfPlay>(config);
    };
    // The cast holds only for a game built by this entry's make, which returns nothing but
    // ConquianSelfPlay. The texts are copied out, so they outlive the game.
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<ConquianSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

// The constructor runs during static initialisation, before main. Nothing refers to this object by
// name, so its object file must be linked in directly for the entry to appear.
const SelfPlayRegistrar registrar(conquianEntry());

}  // namespace

}  // namespace zt::test
