// Plays offline Truco and Buraco-family matches with bots in every seat (the
// user's seat too, through the table's calls) on a manual clock, checking the
// rules after every step, and reports what broke, the outcomes and the bots'
// time per decision.
//
//   selfplay [--type TRUCO|TRUCOMANO|TRUCOMINEIRO|TRUCOMINEIROMANO|TRUCOESPANHOL|all
//                    |BURACO|...|TRANCAMANO|buraco] [--mode 1|2000|3000]
//            [--level 1|2|3|all] [--seeds N] [--first SEED] [--save-at STEP | --save-everywhere]
//            [--log] [--no-probes] [--tutorial] [--flor-all] [--flor SEAT] [--quiet] [--legal]
//
// The Buraco family's bot seats are played by the Buraco bot, its searches
// seeded by the match's seed; --legal plays them with the plain legal-move
// player of the tests instead.
// --save-everywhere plays each match through, then once more for every step,
// saved and restored there, and checks that each ends as the played-through one.
// --log prints every call the engine made to the table; --no-probes leaves out
// the wrong calls sent beside the user's own; --tutorial deals the scripted
// hands; --flor-all and --flor SEAT (lower case) switch on the staff flor decks.
//
// Exit status: 0 when every match ended within the rules, 1 otherwise, 64 for a bad command line.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BuracoSelfPlay.h"
#include "TrucoSelfPlay.h"
#include "buraco/bot/BuracoBot.h"
#include "system/ZeraruRirfile.h"

using namespace zt::test;

namespace {

bool isBuraco(const std::string& type) {
    const auto& keys = zt::ZeraruRirfile::gameTypes();
    return std::find(keys.begin(), keys.end(), type) != keys.end();
}

int usage() {
    std::fprintf(
        stderr,
        "usage: selfplay [--type TYPE|all|buraco] [--mode 1|2000|3000] [--level 1|2|3|all] [--seeds N] "
        "[--first SEED] "
        "[--save-at STEP | --save-everywhere] [--log] [--no-probes] [--tutorial] [--flor-all] [--flor SEAT] "
        "[--quiet] [--legal]\n");
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> types = {"TRUCO", "TRUCOMANO", "TRUCOMINEIRO", "TRUCOMINEIROMANO",
                                      "TRUCOESPANHOL"};
    std::vector<int> levels = {1, 2, 3};
    long seeds = 10, first = 1, saveAt = -1, mode = 1;
    bool legal = false;
    bool quiet = false, everywhere = false, log = false, probes = true, tutorial = false, florAll = false;
    std::string florSeat;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--type") {
            const std::string t = next();
            if (t.empty()) return usage();
            if (t == "buraco")
                types = zt::ZeraruRirfile::gameTypes();
            else if (t != "all")
                types = {t};
        } else if (a == "--level") {
            const std::string l = next();
            if (l.empty()) return usage();
            if (l != "all") levels = {std::atoi(l.c_str())};
        } else if (a == "--mode") {
            mode = std::atol(next().c_str());
        } else if (a == "--seeds") {
            seeds = std::atol(next().c_str());
        } else if (a == "--first") {
            first = std::atol(next().c_str());
        } else if (a == "--save-at") {
            saveAt = std::atol(next().c_str());
        } else if (a == "--save-everywhere") {
            everywhere = true;
        } else if (a == "--tutorial") {
            tutorial = true;
        } else if (a == "--flor-all") {
            florAll = true;
        } else if (a == "--flor") {
            florSeat = next();
            if (florSeat.empty()) return usage();
        } else if (a == "--no-probes") {
            probes = false;
        } else if (a == "--log") {
            log = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else if (a == "--legal") {
            legal = true;
        } else {
            return usage();
        }
    }
    if (seeds <= 0) return usage();

    long matches = 0, broken = 0;
    std::vector<double> decisions;
    double maxDecision = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& type : types)
        for (int level : levels)
            for (long s = first; s < first + seeds; ++s) {
                const bool buraco = isBuraco(type);
                TrucoSelfPlayConfig config;
                config.gameType = type;
                config.level = level;
                config.probes = probes;
                config.tutorial = tutorial;
                config.allFlor = florAll;
                config.florSeat = florSeat;
                BuracoSelfPlayConfig buracoConfig{type, level, static_cast<int>(mode), probes, {}};
                if (!legal)
                    buracoConfig.makeBot = [s] { return zt::BuracoBot::seeded(static_cast<uint32_t>(s)); };
                const auto make = [&]() -> std::unique_ptr<SelfPlayGame> {
                    if (buraco) return std::make_unique<BuracoSelfPlay>(buracoConfig);
                    return std::make_unique<TrucoSelfPlay>(config);
                };
                auto played = make();
                SelfPlayGame& game = *played;
                SelfPlayOptions options;
                options.seed = static_cast<uint32_t>(s);
                options.saveAtStep = saveAt;
                const auto r = runSelfPlay(game, options);
                ++matches;
                const bool ok = r.finished && r.violations.empty();
                if (!ok) ++broken;
                decisions.insert(decisions.end(), game.decisionMicros().begin(), game.decisionMicros().end());
                if (r.maxDecisionMicros > maxDecision) maxDecision = r.maxDecisionMicros;
                if (!quiet || !ok)
                    std::printf("%-17s level %d seed %-6ld %s steps %-6lld %s\n", type.c_str(), level, s,
                                ok ? "ok    " : "BROKEN", static_cast<long long>(r.steps), r.result.c_str());
                for (const auto& v : r.violations) std::printf("    %s\n", v.c_str());
                if (log) {
                    if (buraco)
                        for (const auto& c : static_cast<BuracoSelfPlay&>(game).table().calls)
                            std::printf("  %s\n", c.text().c_str());
                    else
                        for (const auto& c : static_cast<TrucoSelfPlay&>(game).table().calls)
                            std::printf("  %s\n", c.text().c_str());
                }
                if (!everywhere || !ok) continue;
                for (int64_t at = 1; at < r.steps; ++at) {
                    auto again = make();
                    options.saveAtStep = at;
                    const auto back = runSelfPlay(*again, options);
                    ++matches;
                    if (back.result == r.result && back.violations.empty()) continue;
                    ++broken;
                    std::printf("%-17s level %d seed %-6ld saved at step %lld ends otherwise: %s\n",
                                type.c_str(), level, s, static_cast<long long>(at), back.result.c_str());
                    for (const auto& v : back.violations) std::printf("    %s\n", v.c_str());
                }
            }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%ld matches, %ld broken, %.1f matches/s; %zu bot decisions, median %.1f us, max %.1f us\n",
                matches, broken, matches / seconds, decisions.size(), median(decisions), maxDecision);
    return broken ? 1 : 0;
}
