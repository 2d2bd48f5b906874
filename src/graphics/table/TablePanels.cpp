#include "graphics/table/TablePanels.h"

#include "graphics/table/GameScreen.h"

namespace zt {

namespace {

/// Until the in-game menu asks it on its vote screen: the screens' yes/no dialog.
void askChatUnblock(GameScreen& table) {
    std::weak_ptr<Screen> weak = table.self();
    table.showOptionDialog(
        GameScreen::getString("chatUnblockProposeDesc"),
        [weak](pf::Event&) {
            if (auto s = std::dynamic_pointer_cast<GameScreen>(weak.lock())) s->onOfferAnulation();
        },
        {}, GameScreen::getString("yes"), GameScreen::getString("no"),
        GameScreen::getString("chatUnblockPropose"));
}

}  // namespace

TablePanels::Hooks TablePanels::defaults() {
    Hooks h;
    h.chatPanel = [](GameScreen&) -> std::shared_ptr<TableChatPanel> { return nullptr; };
    h.chatPicker = [](GameScreen&,
                      const std::shared_ptr<TableChatPanel>&) -> std::shared_ptr<TableChatPicker> {
        return nullptr;
    };
    h.playerSearch = [](GameScreen&, bool, const std::string&, const std::string&) -> pf::DisplayObjectPtr {
        return nullptr;
    };
    h.itemSelection = [](GameScreen&, const pf::DisplayObjectPtr&) -> pf::DisplayObjectPtr {
        return nullptr;
    };
    h.openCustomGameConfig = [](GameScreen&) {};
    h.showEmojiFinalScreen = [](Screen&, const std::string&, const std::string&) {};
    h.proposeChatUnblock = askChatUnblock;
    h.rememberFacebookId = [](const std::string&, const std::string&) {};
    return h;
}

TablePanels::Hooks& TablePanels::hooks() {
    static Hooks h = defaults();
    return h;
}

void TablePanels::set(Hooks given) {
    const Hooks d = defaults();
    if (!given.chatPanel) given.chatPanel = d.chatPanel;
    if (!given.chatPicker) given.chatPicker = d.chatPicker;
    if (!given.playerSearch) given.playerSearch = d.playerSearch;
    if (!given.itemSelection) given.itemSelection = d.itemSelection;
    if (!given.openCustomGameConfig) given.openCustomGameConfig = d.openCustomGameConfig;
    if (!given.showEmojiFinalScreen) given.showEmojiFinalScreen = d.showEmojiFinalScreen;
    if (!given.proposeChatUnblock) given.proposeChatUnblock = d.proposeChatUnblock;
    if (!given.rememberFacebookId) given.rememberFacebookId = d.rememberFacebookId;
    hooks() = std::move(given);
}

void TablePanels::reset() {
    hooks() = defaults();
}

}  // namespace zt
