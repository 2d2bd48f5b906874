#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/SelfPlay.h"

namespace zt::test {

/// What the command line asks of one match, in terms every game's adapter
/// reads: the game key, the bot level, the seed, and the options that only
/// some games take, by their names on the command line (without the dashes).
struct SelfPlayRequest {
    std::string gameType;
    int level = 1;
    uint32_t seed = 1;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
    /// The bot seats played by the tests' plain legal-move player instead of the game's bot.
    bool legal = false;
    /// A game's own options: a switch maps to an empty text.
    std::map<std::string, std::string> options;

    bool has(const std::string& name) const { return options.count(name) > 0; }
    std::string option(const std::string& name, const std::string& otherwise = "") const;
};

/// An option that only some games take, for the command line and its usage line.
struct SelfPlayOption {
    /// Its name after the two dashes.
    std::string name;
    /// What its value looks like ("SEAT"); empty for a switch.
    std::string value;
};

/// One family of games as the self-play command sees it.
struct SelfPlayEntry {
    using Maker = std::function<std::unique_ptr<SelfPlayGame>(const SelfPlayRequest&)>;

    /// Lower case, as the game lists name it: `--type FAMILY` plays every key of it.
    std::string family;
    /// The game keys, in the order they are played.
    std::vector<std::string> keys;
    std::vector<int> levels = {1, 2, 3};
    /// Played when the command line names no game.
    bool byDefault = false;
    std::vector<SelfPlayOption> options;
    Maker make;
    /// The calls the engine made to the table, as texts (for --log); none when the game keeps no log.
    std::function<std::vector<std::string>(SelfPlayGame&)> calls;
};

/// The games whose self-play files are linked in. Each file registers its
/// family at namespace scope with a SelfPlayRegistrar, so the command learns
/// of a new game from its build alone.
class SelfPlayRegistry {
  public:
    static void add(SelfPlayEntry entry);
    /// Every entry, by family name.
    static const std::vector<SelfPlayEntry>& entries();
    /// The entry that plays a game key; null when none does.
    static const SelfPlayEntry* forKey(const std::string& gameType);
    /// The entry of a family; null when none is registered.
    static const SelfPlayEntry* forFamily(const std::string& family);
};

/// Registers an entry when its file's objects are set up.
struct SelfPlayRegistrar {
    explicit SelfPlayRegistrar(SelfPlayEntry entry) { SelfPlayRegistry::add(std::move(entry)); }
};

}  // namespace zt::test
