// The Buraco family in the self-play command (tools/selfplay): its bot seats
// are played by the Buraco bot, its searches seeded by the match's seed, or
// with --legal by the tests' plain legal-move player.

#include <cstdlib>

#include "BuracoSelfPlay.h"
#include "BuracoTimedRunner.h"
#include "buraco/bot/BuracoBot.h"
#include "buraco/bot/BuracoBotSeams.h"
#include "buraco/tree/BuracoBotCodec.h"
#include "support/SelfPlayRegistry.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {

namespace {

SelfPlayEntry buracoEntry() {
    SelfPlayEntry entry;
    entry.family = "buraco";
    entry.keys = ZeraruRirfile::gameTypes();
    // --mode: one hand (1), or hands up to 2000 or 3000 points.
    entry.options = {{"mode", "1|2000|3000"}};
    entry.make = [](const SelfPlayRequest& request) -> std::unique_ptr<SelfPlayGame> {
        const int mode = static_cast<int>(std::atol(request.option("mode", "1").c_str()));
        BuracoSelfPlayConfig config{request.gameType, request.level, mode, request.probes, {}};
        if (!request.legal)
            config.makeTimedBot = [seed = request.seed](std::function<void(double)> note) {
                // The seeded bot as the app's table bot runs it, on the background worker when one
                // runs, its searches timed from request to answer.
                BuracoBotSeams::install();
                auto onWorker = std::make_shared<BuracoWorkerRunner>(seed);
                return std::make_shared<BuracoBot>(
                    std::make_shared<BuracoTimedRunner>(onWorker, std::move(note)),
                    BuracoBotCodec::stillClock());
            };
        return std::make_unique<BuracoSelfPlay>(config);
    };
    entry.calls = [](SelfPlayGame& game) {
        std::vector<std::string> out;
        for (const auto& c : static_cast<BuracoSelfPlay&>(game).table().calls) out.push_back(c.text());
        return out;
    };
    return entry;
}

const SelfPlayRegistrar registrar(buracoEntry());

}  // namespace

}  // namespace zt::test
