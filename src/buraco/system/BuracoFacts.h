#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the Buraco engine reads from the app around it: the facts of every
/// offline game (the user, the environment and remote switch of the tutorial
/// gate, the tutorial marks, the bots' names), the rules screen's forced
/// tutorial, the message texts, the bot draw, the training difficulty dialog,
/// the in-game interstitial and the staff deal markers. A hook left empty
/// answers a neutral default (the dialog completes at once with the level
/// asked for, no advert).
struct BuracoFacts : OfflineGameFacts {
    /// The rules screen asked for the tutorial, and the engine took the request.
    std::function<bool()> forceTutorial;
    std::function<void()> clearForceTutorial;
    /// The text of a message key of the bundle (the key itself when unset).
    std::function<std::string(const std::string& key)> messageText;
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
    /// The table's guided-tutorial step: 0 while no guided tutorial has been shown on the table;
    /// 0 when unset.
    std::function<int()> tutorialStep;
    /// Sets the table's match clock to have run for that many milliseconds; nothing when unset.
    std::function<void(double elapsedMs)> restoreMatchClock;

    /// The app's facts (OfflineGameFacts) and the message bundle. The dialog
    /// and the advert are the table's to set.
    static BuracoFacts fromApp();

    bool forcedTutorial() const { return forceTutorial && forceTutorial(); }
    void clearForcedTutorial() const {
        if (clearForceTutorial) clearForceTutorial();
    }
    std::string text(const std::string& key) const { return messageText ? messageText(key) : key; }
    std::vector<int> bots() const;
    bool staffMarker(const std::string& word) const;
    int tableTutorialStep() const { return tutorialStep ? tutorialStep() : 0; }
};

}  // namespace zt
