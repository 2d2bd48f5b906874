#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace zt {

/// What the table lists need of subsystems built beside them: the colour of
/// a stake-room page (the stake-level screen knows the levels) and the
/// entry-fee dialog (the match end owns it) and the players online per game (the home screen
/// counts them). Until their owners install them
/// the page has no colour and the fee is asked with a plain choice dialog.
struct LobbyTablesHooks {
    struct Hooks {
        /// "green", "blue", "red", "black", or "" when the page has no level colour.
        std::function<std::string(int page)> tableColorOfPage;
        /// Shows the entry fee of a table; `accept` runs when the user pays. Returns the dialog shown
        /// (the list removes it when it is shown again), or null when the dialog is not a display object.
        std::function<pf::DisplayObjectPtr(int cost, const std::string& game, std::function<void()> accept)>
            openPayGameDialog;
        /// The players online in a game (lower-case key), as the home screen last heard; 0 when unknown.
        std::function<int(const std::string& game)> onlineCount;
        /// The overlay comparing the current game's family (the current game set first), not yet placed;
        /// none until the rules views are in the app.
        std::function<pf::DisplayObjectPtr()> newRulesOverlay;
    };
    static Hooks& hooks();
    /// Installs the hooks; empty members take their defaults.
    static void set(Hooks h);
    static void reset();
};

}  // namespace zt
