#pragma once

#include <functional>
#include <string>

namespace zt {

/// What the Truco engine reads from the app around it: the signed-in user, the
/// staff check, the environment and remote switches of the tutorial gate, the
/// tutorial marks of the local store, the current game type and the bots'
/// names. Passed in, so that tests and the self-play harness set them; a hook
/// left empty answers a neutral default (no user name, no staff commands,
/// environment "prod", every switch off, no mark set).
struct TrucoFacts {
    std::function<std::string()> userAlias;
    std::function<std::string()> userAvatar;
    std::function<bool()> userPassport;
    /// The environment's staff check (outside production, or a staff account).
    std::function<bool()> cheatAllowed;
    std::function<std::string()> environment;
    std::function<bool(const std::string& key)> remoteFlag;
    /// A mark of the local store counts as set when its stored value is true.
    std::function<bool(const std::string& key)> storeMark;
    /// Stores true under the key and writes the store to disk.
    std::function<void(const std::string& key)> setStoreMark;
    /// The game type being played, upper case ("TRUCO").
    std::function<std::string()> gameType;
    std::function<std::string(int index)> botNick;
    std::function<std::string(int index)> botAvatar;

    /// The app's facts: the signed-in user, the app shell's environment, remote
    /// configuration, the local store, the current game type and the bot
    /// chooser. The staff check is left empty (off): the table passes it in.
    static TrucoFacts fromApp();

    std::string alias() const { return userAlias ? userAlias() : std::string(); }
    std::string avatar() const { return userAvatar ? userAvatar() : std::string(); }
    bool passport() const { return userPassport && userPassport(); }
    bool cheats() const { return cheatAllowed && cheatAllowed(); }
    std::string env() const;
    bool flag(const std::string& key) const { return remoteFlag && remoteFlag(key); }
    bool mark(const std::string& key) const { return storeMark && storeMark(key); }
    void setMark(const std::string& key) const {
        if (setStoreMark) setStoreMark(key);
    }
    std::string currentGameType() const;
    std::string nick(int index) const;
    std::string botPicture(int index) const;
};

}  // namespace zt
