#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

/// What the Buraco engine reads from the app around it: the signed-in user,
/// the environment and remote switch of the tutorial gate, the tutorial marks
/// of the local store, the rules screen's forced tutorial, the bots' names,
/// the training difficulty dialog and the in-game interstitial. Passed in, so
/// that tests and the self-play harness set them; a hook left empty answers a
/// neutral default (no user name, environment "prod", switches off, no mark
/// set, the dialog completes at once with the level asked for, no advert).
struct BuracoFacts {
    std::function<std::string()> userAlias;
    std::function<std::string()> userAvatar;
    std::function<std::string()> environment;
    std::function<bool(const std::string& key)> remoteFlag;
    /// A mark of the local store counts as set when its stored value is true.
    std::function<bool(const std::string& key)> storeMark;
    /// Stores true under the key and writes the store to disk.
    std::function<void(const std::string& key)> setStoreMark;
    /// The rules screen asked for the tutorial, and the engine took the request.
    std::function<bool()> forceTutorial;
    std::function<void()> clearForceTutorial;
    /// The text of a message key of the bundle (the key itself when unset).
    std::function<std::string(const std::string& key)> messageText;
    std::function<std::string(int index)> botNick;
    std::function<std::string(int index)> botAvatar;
    /// Three distinct bot indexes for "WEST", "NORTH" and "EAST" (the table
    /// framework's offline bot draw).
    std::function<std::vector<int>()> drawBots;
    /// Shows the training difficulty dialog (hidden when skip) and calls done
    /// with the chosen level (1 to 3) when it completes.
    std::function<void(bool skip, int level, std::function<void(int level)> done)> chooseDifficulty;
    /// Asks the advert service for an in-game interstitial with a close routine;
    /// answers whether one is shown.
    std::function<bool(std::function<void()> onClose)> showInterstitial;
    /// The markers of the staff deal commands read at every deal (the table's chat sets them);
    /// none when unset.
    std::function<std::vector<std::string>()> staffMarkers;

    /// The app's facts: the signed-in user, the app shell's environment, remote
    /// configuration, the local store and the bot chooser. The dialog and the
    /// advert are the table's to set.
    static BuracoFacts fromApp();

    std::string alias() const { return userAlias ? userAlias() : std::string(); }
    std::string avatar() const { return userAvatar ? userAvatar() : std::string(); }
    std::string env() const;
    bool flag(const std::string& key) const { return remoteFlag && remoteFlag(key); }
    bool mark(const std::string& key) const { return storeMark && storeMark(key); }
    void setMark(const std::string& key) const {
        if (setStoreMark) setStoreMark(key);
    }
    bool forcedTutorial() const { return forceTutorial && forceTutorial(); }
    void clearForcedTutorial() const {
        if (clearForceTutorial) clearForceTutorial();
    }
    std::string text(const std::string& key) const { return messageText ? messageText(key) : key; }
    std::string nick(int index) const;
    std::string botPicture(int index) const;
    std::vector<int> bots() const;
    bool staffMarker(const std::string& word) const;
};

}  // namespace zt
