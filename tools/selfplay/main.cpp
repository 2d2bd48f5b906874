// Plays offline matches with bots in every seat (the user's seat too, through
// the table's calls) on a manual clock, the bots searching on the app's
// background worker as in the app, checking the rules after every step,
// and reports what broke, the outcomes and the bots' time per decision. The
// games are those whose self-play files are linked in (SelfPlayRegistry); the
// usage line lists them.
//
//   selfplay [--type KEY|FAMILY|all] [--level N|all] [--seeds N] [--first SEED]
//            [--save-at STEP | --save-everywhere] [--damage N] [--log] [--no-probes] [--quiet]
//            [--legal] [a game's own options]
//
// With no --type the default games are played, each at every level it has;
// --level N plays only the games that have that level.
// --save-everywhere plays each match through, then once more for every step,
// saved and restored there, and checks that each ends as the played-through one; where the restore
// does not keep all that decides the match's road (a save without its generator, a bot's turn planned
// anew) the match must instead come back as it was saved and play on within the rules to its end.
// --damage N plays each match through, then N times more, saved at steps spread over the match
// and read back damaged (a seat, index or count out of range, an object missing, a value of the
// wrong type, the bytes cut short or changed, another game's save; variant k of a seed is always
// the same damage): each must play on to its end or be set aside as the table does (the user is
// told and a new game starts), never throw, stall or run past its step budget; a game that plays on
// against the rules is listed apart (its engine does not check what was damaged) and does not
// count as broken.
// --log prints every call the engine made to the table; --no-probes leaves out
// the wrong calls sent beside the user's own; --legal plays the bot seats with
// the tests' plain legal-move player where a game has its own bot.
// --quiet prints only the broken matches and the summary: of the engines' log only the error lines
// are written (on standard error), and the summary counts its warning and error lines.
//
// Exit status: 0 when every match ended within the rules, 1 otherwise, 64 for a bad command line.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Trace.h"
#include "support/BotWorker.h"
#include "support/SelfPlayDamage.h"
#include "support/SelfPlayRegistry.h"
#include "utils/RemoteConfig.h"

using namespace zt::test;

namespace {

int usage() {
    const auto& entries = SelfPlayRegistry::entries();
    std::string types = "KEY|all", levels;
    std::vector<int> all;
    for (const auto& e : entries) {
        types += "|" + e.family;
        all.insert(all.end(), e.levels.begin(), e.levels.end());
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    for (int l : all) levels += std::to_string(l) + "|";
    std::fprintf(stderr,
                 "usage: selfplay [--type %s] [--level %sall] [--seeds N] [--first SEED] "
                 "[--save-at STEP | --save-everywhere] [--damage N] [--log] [--no-probes] [--quiet] [--legal]\n"
                 "  --damage N: after each match, N more saved at steps spread over it and read back damaged\n"
                 "    (variant k of a seed is always the same damage); each must play on to its end or be set\n"
                 "    aside, never throw, stall or pass its step budget\n",
                 types.c_str(), levels.c_str());
    std::fprintf(stderr,
                 "  --quiet: only the broken matches and the summary; of the engines' log only its error "
                 "lines (on standard error), its warning and error lines counted in the summary\n");
    for (const auto& e : entries) {
        std::string line = "  " + e.family + ":";
        for (const auto& k : e.keys) line += " " + k;
        line += "; levels";
        for (int l : e.levels) line += " " + std::to_string(l);
        for (const auto& o : e.options)
            line += "; [--" + o.name + (o.value.empty() ? "" : " " + o.value) + "]";
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return 64;
}

/// The game keys that --type names (none given: the default games, or all when
/// no game is one), in the order they are played; empty for an unknown name.
std::vector<std::string> keysOf(const std::string& type) {
    const auto& entries = SelfPlayRegistry::entries();
    const bool anyDefault =
        std::any_of(entries.begin(), entries.end(), [](const SelfPlayEntry& e) { return e.byDefault; });
    std::vector<std::string> keys;
    for (const auto& e : entries)
        if (type == "all" || type == e.family || (type.empty() && (e.byDefault || !anyDefault)))
            keys.insert(keys.end(), e.keys.begin(), e.keys.end());
    if (keys.empty() && SelfPlayRegistry::forKey(type)) keys = {type};
    return keys;
}

}  // namespace

int main(int argc, char** argv) {
    // Self-play asks no remote service for the bundles' overrides.
    zt::RemoteConfig::setServiceBase("");
    // A game's own options, by name: whether each takes a value.
    std::map<std::string, bool> own;
    for (const auto& e : SelfPlayRegistry::entries())
        for (const auto& o : e.options) own.emplace("--" + o.name, !o.value.empty());

    std::string type;
    int level = 0;  // every level of each game
    long seeds = 10, first = 1, saveAt = -1, damage = 0;
    bool quiet = false, everywhere = false, log = false;
    SelfPlayRequest request;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--type") {
            type = next();
            if (type.empty()) return usage();
        } else if (a == "--level") {
            const std::string l = next();
            if (l.empty()) return usage();
            level = l == "all" ? 0 : std::atoi(l.c_str());
            if (l != "all" && level <= 0) return usage();
        } else if (a == "--seeds") {
            seeds = std::atol(next().c_str());
        } else if (a == "--first") {
            first = std::atol(next().c_str());
        } else if (a == "--save-at") {
            saveAt = std::atol(next().c_str());
        } else if (a == "--damage") {
            damage = std::atol(next().c_str());
            if (damage <= 0) return usage();
        } else if (a == "--save-everywhere") {
            everywhere = true;
        } else if (a == "--no-probes") {
            request.probes = false;
        } else if (a == "--log") {
            log = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else if (a == "--legal") {
            request.legal = true;
        } else if (const auto o = own.find(a); o != own.end()) {
            std::string value;
            if (o->second) {
                value = next();
                if (value.empty()) return usage();
            }
            request.options[a.substr(2)] = value;
        } else {
            return usage();
        }
    }
    if (seeds <= 0) return usage();
    // The engines' info lines run to hundreds of megabytes over a long run: quiet writes errors only
    // and counts the warnings. The sink holds whatever log levels an adapter sets or resets; a bot
    // on the worker logs from its thread.
    std::atomic<long> warnLines = 0, errorLines = 0;
    if (quiet)
        pf::setTraceSink([&warnLines, &errorLines](const std::string& line) {
            if (line.rfind("[ERROR]", 0) == 0 || line.rfind("[FATAL]", 0) == 0) {
                ++errorLines;
                std::fprintf(stderr, "%s\n", line.c_str());
            } else if (line.rfind("[WARN]", 0) == 0) {
                ++warnLines;
            }
        });

    // Every game and level to play, in order.
    std::vector<std::pair<std::string, int>> plays;
    for (const auto& key : keysOf(type)) {
        const auto& levels = SelfPlayRegistry::forKey(key)->levels;
        for (int l : levels)
            if (level == 0 || l == level) plays.emplace_back(key, l);
    }
    if (plays.empty()) return usage();

    // The bots search where the app runs them: on the real background worker, through the hooks the
    // app installs; each match lets the worker's answers in before its clock moves on.
    BotWorker worker;
    if (!worker.running())
        std::fprintf(stderr, "the background worker did not start: searches run in place\n");

    long matches = 0, broken = 0, againstRules = 0;
    std::vector<double> decisions;
    double maxDecision = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& [key, lvl] : plays)
        for (long s = first; s < first + seeds; ++s) {
            const SelfPlayEntry& entry = *SelfPlayRegistry::forKey(key);
            request.gameType = key;
            request.level = lvl;
            request.seed = static_cast<uint32_t>(s);
            auto played = entry.make(request);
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
                std::printf("%-17s level %d seed %-6ld %s steps %-6lld %s\n", key.c_str(), lvl, s,
                            ok ? "ok    " : "BROKEN", static_cast<long long>(r.steps), r.result.c_str());
            for (const auto& v : r.violations) std::printf("    %s\n", v.c_str());
            if (log && entry.calls)
                for (const auto& c : entry.calls(game)) std::printf("  %s\n", c.c_str());
            // Its table is closed before the next match opens, as the app has one table at a time
            // (an engine on the worker is one instance there).
            played.reset();
            if (damage > 0 && ok) {
                const std::string other = otherGamesSave(entry.family, request);
                playDamagedVariants(entry, request, r.steps, static_cast<int>(damage), other,
                                    [&](const DamagedRestore& d) {
                                        ++matches;
                                        if (!d.broken.empty()) ++broken;
                                        if (d.broken.empty() && !d.againstRules.empty()) ++againstRules;
                                        if (quiet && d.broken.empty() && d.againstRules.empty()) return;
                                        const std::string outcome =
                                            !d.broken.empty()        ? "BROKEN"
                                            : !d.againstRules.empty() ? "played on AGAINST THE RULES"
                                            : d.unsaved               ? "not saved there"
                                            : d.setAside.empty() ? "played on, " + d.report.result.substr(0, 60)
                                                                 : "set aside: " + d.setAside;
                                        std::printf("%-17s level %d seed %-6ld damaged at step %lld (%s): %s\n",
                                                    key.c_str(), lvl, s, static_cast<long long>(d.savedAt),
                                                    d.what.c_str(), outcome.c_str());
                                        for (const auto& b : d.broken) std::printf("    %s\n", b.c_str());
                                        for (const auto& b : d.againstRules) std::printf("    %s\n", b.c_str());
                                    });
            }
            if (!everywhere || !ok) continue;
            for (int64_t at = 1; at < r.steps; ++at) {
                auto again = entry.make(request);
                options.saveAtStep = at;
                const auto back = runSelfPlay(*again, options);
                ++matches;
                if (restoredAsItShould(*again, r, back)) continue;
                ++broken;
                const char* how = !back.violations.empty() ? "breaks the rules"
                                  : !back.finished        ? "does not end"
                                                          : "ends otherwise";
                std::printf("%-17s level %d seed %-6ld saved at step %lld %s: %s\n", key.c_str(), lvl, s,
                            static_cast<long long>(at), how, back.result.c_str());
                for (const auto& v : back.violations) std::printf("    %s\n", v.c_str());
            }
        }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%ld matches, %ld broken, %.1f matches/s; %zu bot decisions, median %.1f us, max %.1f us\n",
                matches, broken, matches / seconds, decisions.size(), median(decisions), maxDecision);
    if (quiet) {
        pf::setTraceSink(nullptr);
        std::printf("log: %ld warning lines, %ld error lines\n", warnLines.load(), errorLines.load());
    }
    if (againstRules > 0)
        std::printf("%ld damaged saves played on against the rules (their engines do not check what was damaged)\n",
                    againstRules);
    return broken ? 1 : 0;
}
