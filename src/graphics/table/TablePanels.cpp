/*
 * Keeps one set of hooks for the whole program, through which the table reaches chat, search and
 * similar features. Callers go through hooks(), whose defaults do nothing or return null, so most
 * hooks can be called without a check; itemSelection has no default and must be tested first.
 */
#include "graphics/table/TablePanels.h"

namespace zt {

TablePanels::Hooks TablePanels::defaults() {
    Hooks h;
    h.chatPanel = [](GameScreen&) -> std::shared_ptr<TableChatPanel> { return nullptr; };
    h.lobbyChatPanel = [](Screen&, pf::DisplayObjectContainer&) -> std::shared_ptr<TableChatPanel> {
        return nullptr;
    };
    h.chatPicker = [](GameScreen&,
                      const std::shared_ptr<TableChatPanel>&) -> std::shared_ptr<TableChatPicker> {
        return nullptr;
    };
    h.playerSearch = [](GameScreen&, bool, const std::string&, const std::string&) -> pf::DisplayObjectPtr {
        return nullptr;
    };
    h.showEmojiFinalScreen = [](Screen&, const std::string&, const std::string&) {};
    h.rememberFacebookId = [](const std::string&, const std::string&) {};
    return h;
}

// Built on the first call and returned by reference, so a later set or reset reaches every caller
// that asks again.
TablePanels::Hooks& TablePanels::hooks() {
    static Hooks h = defaults();
    return h;
}

// Replaces the whole set instead of merging: passing only chatPanel puts an earlier playerSearch
// back to its default.
void TablePanels::set(Hooks given) {
    const Hooks d = defaults();
    if (!given.chatPanel) given.chatPanel = d.chatPanel;
    if (!given.chatPicker) given.chatPicker = d.chatPicker;
    if (!given.lobbyChatPanel) given.lobbyChatPanel = d.lobbyChatPanel;
    if (!given.playerSearch) given.playerSearch = d.playerSearch;
    if (!given.showEmojiFinalScreen) given.showEmojiFinalScreen = d.showEmojiFinalScreen;
    if (!given.rememberFacebookId) given.rememberFacebookId = d.rememberFacebookId;
    hooks() = std::move(given);
}

void TablePanels::reset() {
    hooks() = defaults();
}

}  // namespace zt
