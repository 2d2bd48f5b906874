#pragma once

#include <functional>
#include <string>

namespace zt {

/// What every offline game engine reads from the app around it: the signed-in
/// user, the environment, the remote switches, the marks of the local store
/// and the bots' names. Passed in, so that tests and the self-play harness set
/// them; a hook left empty answers a neutral default (no user name,
/// environment "prod", every switch off, no mark set, "bot-N" and "avBotN", searches on real time).
/// Each game's facts add what only that game reads.
struct OfflineGameFacts {
    std::function<std::string()> userAlias;
    std::function<std::string()> userAvatar;
    std::function<std::string()> environment;
    std::function<bool(const std::string& key)> remoteFlag;
    /// A mark of the local store counts as set when its stored value is true.
    std::function<bool(const std::string& key)> storeMark;
    /// Stores true under the key and writes the store to disk.
    std::function<void(const std::string& key)> setStoreMark;
    std::function<std::string(int index)> botNick;
    std::function<std::string(int index)> botAvatar;
    /// Whether the app runs on the real clock. A bot's search then stops at its budget of real time
    /// as well as at its depth and node caps. On a manual clock (tests), which stands still while a
    /// search runs, such a budget would only make the play depend on the machine's load: the search
    /// stops at its caps alone.
    std::function<bool()> realTimeClock;
    /// Shows the training set-up (bot level) over the table; the chosen level (1 to 3) comes back
    /// through `done`. Set by the table that owns the engine.
    std::function<void(std::function<void(int level)> done)> chooseBotLevel;
    /// The training level chosen last, as the app records it (1 when unset).
    std::function<int()> trainingLevel;

    std::string alias() const { return userAlias ? userAlias() : std::string(); }
    std::string avatar() const { return userAvatar ? userAvatar() : std::string(); }
    std::string env() const;
    bool flag(const std::string& key) const { return remoteFlag && remoteFlag(key); }
    bool mark(const std::string& key) const { return storeMark && storeMark(key); }
    void setMark(const std::string& key) const {
        if (setStoreMark) setStoreMark(key);
    }
    std::string nick(int index) const;
    std::string botPicture(int index) const;
    bool searchesOnRealTime() const { return !realTimeClock || realTimeClock(); }
    /// Asks for the bot level through the table's set-up; without one, the recorded level at once.
    void askBotLevel(std::function<void(int level)> done) const {
        if (chooseBotLevel)
            chooseBotLevel(std::move(done));
        else
            done(level());
    }
    int level() const { return trainingLevel ? trainingLevel() : 1; }

  protected:
    /// Sets the hooks above to the app's: the signed-in user, the app shell's
    /// environment, remote configuration, the local store, the bot chooser and the loop's clock.
    void readFromApp();
};

}  // namespace zt
