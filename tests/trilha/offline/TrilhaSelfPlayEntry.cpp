// Trilha in the self-play command (tools/selfplay).

#include <algorithm>
#include <cstdlib>

#include "TrilhaSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry trilhaEntry() {
    SelfPlayEntry entry;
    entry.family = "trilha";
    entry.keys = {GameType::TRILHA};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        TrilhaSelfPlayConfig config;
        config.level = request.level;
        config.probes = request.probes;
        // Text with no leading number reads as 0 and is raised to 1, so "abc" or "-5" ends the
        // match at the first move; without the option the cap stays 600.
        if (request.has("move-cap"))
            config.moveCap = std::max(1, std::atoi(request.option("move-cap").c_str()));
        // userLevel stays 0, so at level 1 the user's seat searches at level 2.
        return std::make_unique<TrilhaSelfPlay>(config);
    };
    entry.options = {{"move-cap", "MOVES"}};
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        // The cast is unchecked: the game passed in must be one built by this entry's make.
        for (const auto& c : static_cast<TrilhaSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar trilhaRegistrar(trilhaEntry());

}  // namespace

}  // namespace zt::test
