// Sueca in the self-play command (tools/selfplay).

#include "SuecaSelfPlay.h"
#include "game/GameType.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

namespace {

SelfPlayEntry suecaEntry() {
    SelfPlayEntry entry;
    entry.family = "sueca";
    entry.keys = {GameType::SUECA};
    entry.byDefault = true;
    // --user-level N plays the user's seat at another level than the bots'.
    entry.options = {{"user-level", "N"}};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        SuecaSelfPlayConfig config;
        config.level = request.level;
        config.probes = request.probes;
        config.userLevel = std::atoi(request.option("user-level", "0").c_str());
        return std::make_unique<SuecaSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<SuecaSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar registrar(suecaEntry());

}  // namespace

}  // namespace zt::test
