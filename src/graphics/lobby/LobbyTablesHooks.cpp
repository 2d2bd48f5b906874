/*
 * Keeps one process-wide set of hooks for the table lists, which starts as the defaults and is
 * replaced as a whole by set or reset.
 */
#include "graphics/lobby/LobbyTablesHooks.h"

#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

LobbyTablesHooks::Hooks defaults() {
    LobbyTablesHooks::Hooks h;
    h.tableColorOfPage = [](int) { return std::string(); };
    h.openPayGameDialog = [](int cost, const std::string&,
                             std::function<void()> accept) -> pf::DisplayObjectPtr {
        // The plain form of the fee: a choice whose confirmation pays and enters.
        return Screen::showChoiceOverlay(
            ResourceBundle::get("tablePriceAsk", ZTStringUtils::formatInt(cost)), std::string("cancel"),
            "play", [](pf::Event&) { Screen::closeChoiceOverlay(); },
            [accept](pf::Event&) {
                // Closed before accept runs, so that an overlay opened by accept is not the one
                // taken down.
                Screen::closeChoiceOverlay();
                if (accept) accept();
            });
    };
    h.onlineCount = [](const std::string&) { return 0; };
    h.newRulesOverlay = [] { return pf::DisplayObjectPtr(); };
    return h;
}

LobbyTablesHooks::Hooks& current() {
    static LobbyTablesHooks::Hooks h = defaults();
    return h;
}

}  // namespace

LobbyTablesHooks::Hooks& LobbyTablesHooks::hooks() {
    return current();
}

void LobbyTablesHooks::set(Hooks h) {
    // Calling an empty std::function throws, so each gap is filled. The filling comes from fresh
    // defaults, not from the hooks installed before: a second call that gives only onlineCount
    // puts the other three back to their defaults.
    Hooks d = defaults();
    if (!h.tableColorOfPage) h.tableColorOfPage = d.tableColorOfPage;
    if (!h.openPayGameDialog) h.openPayGameDialog = d.openPayGameDialog;
    if (!h.onlineCount) h.onlineCount = d.onlineCount;
    if (!h.newRulesOverlay) h.newRulesOverlay = d.newRulesOverlay;
    current() = std::move(h);
}

void LobbyTablesHooks::reset() {
    current() = defaults();
}

}  // namespace zt
